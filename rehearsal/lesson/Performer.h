#pragma once

#include "rehearsal/lesson/ChildProcess.h"
#include "rehearsal/lesson/Portrait.h"

#include <QElapsedTimer>
#include <QTimer>

#include <optional>

namespace velquo::rehearsal {

/// The microphone and the camera of a scripted user, published live through ffmpeg. The lips follow the voice.
class Performer {
public:
    /// `voice` is one of ffmpeg's speech voices: "slt" is a woman's, "rms" and "awb" are men's.
    Performer(Portrait looks, QString voice);

    void publishVoice(const QString& url);
    void publishCamera(const QString& url);
    void stopVoice() { voiceEncoder_.reset(); }
    void stopCamera() { cameraEncoder_.reset(); }

    /// Speaks an English text in place of whatever is still unspoken.
    void say(const QString& text);

    /// Writes a few seconds of the person as a video file that loops without a jump.
    static void recordVideo(const Portrait& looks, const QString& path);

private:
    void catchUp();
    void performFrame();

    Portrait looks_;
    QString voice_;
    QByteArray unspoken_;
    qint64 frameCount_ = 0;
    QElapsedTimer sinceStart_;
    std::optional<ChildProcess> speechMaker_;
    std::optional<ChildProcess> voiceEncoder_;
    std::optional<ChildProcess> cameraEncoder_;
    QTimer frameTimer_;
};

} // namespace velquo::rehearsal
