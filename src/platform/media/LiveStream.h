#pragma once

#include "platform/media/H264Settings.h"
#include "platform/media/MediaConnection.h"
#include "platform/media/VideoSource.h"
#include "platform/time/Clock.h"

namespace velquo {

class Camera;
class Microphone;
class Publisher;
class Subscriber;

/// Publishes or plays one named live stream at a time on a media connection. Nothing here blocks, and a closed stream
/// can be used again under any name.
class LiveStream : public VideoSource {
public:
    explicit LiveStream(std::shared_ptr<MediaConnection> connection);
    ~LiveStream() override;

    Callback<const NetStatus&> onStatus;
    /// A camera or microphone that is being published broke down.
    Callback<const QString&> onIoError;

    const std::shared_ptr<MediaConnection>& connection() const { return connection_; }

    /// Sends what the attached devices capture; they may be attached before or after.
    void publish(const QString& name, const std::optional<H264Settings>& h264 = {});
    /// Null detaches.
    void attachCamera(std::shared_ptr<Camera> camera);
    void attachAudio(std::shared_ptr<Microphone> microphone);

    /// Waits for a publisher of the name, and for the next when it leaves. What comes late is dropped.
    void play(const QString& name);
    /// Stops publishing or playing, and lets go of the devices.
    void close();

    /// A paused stream drops what arrives, and resumes at the present.
    void setPaused(bool paused);
    bool isPaused() const { return playback_.paused; }
    void receiveVideo(bool isOn);
    bool receivesVideo() const { return playback_.receivesVideo; }

    /// How long what arrives is held back, to smooth its pace; up to 10 s.
    Seconds bufferTime() const { return playback_.bufferTime; }
    void setBufferTime(Seconds time);
    /// 0 to 1.
    double volume() const { return playback_.volume; }
    void setVolume(double volume);

    /// The encoded sound that arrived in the last half second, as a rate.
    double audioBytesPerSecond() const;
    Seconds audioBufferLength() const;

    struct Playback {
        Seconds bufferTime{};
        double volume = 1;
        bool paused = false;
        bool receivesVideo = true;
    };

private:
    /// Wraps a handler so that it hears nothing once the present use has ended.
    template <typename News>
    Callback<const News&> whileInUse(Callback<const News&> LiveStream::* handler);
    /// False, with `failureCode` reported later, when the connection is down.
    bool begin(const QString& failureCode);
    void onConnectionEnded(MediaConnection::Ending ending);
    void onVideoSizeChanged() override;
    void stopTransport();
    void applyPlayback();

    std::shared_ptr<MediaConnection> connection_;
    std::shared_ptr<Camera> camera_;
    std::shared_ptr<Microphone> microphone_;
    Playback playback_;
    /// Counts the uses, so that late news of an earlier one is not taken for the present one's.
    int use_ = 0;
    std::unique_ptr<Publisher> publisher_;
    std::unique_ptr<Subscriber> subscriber_;
};

} // namespace velquo
