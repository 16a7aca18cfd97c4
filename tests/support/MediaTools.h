#pragma once

#include "platform/media/MediaConnection.h"
#include "platform/media/sound/Samples.h"
#include "platform/media/threads/Broadcast.h"
#include "rehearsal/lesson/ChildProcess.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <span>

namespace velquo::test {

using rehearsal::ChildProcess;
using rehearsal::runFfmpeg;

/// Files that stand in for a camera or a microphone.
class DeviceFiles {
public:
    /// The beginning of what an ffmpeg source such as "color=red" or "sine=440" gives.
    QString video(const QString& source, int seconds = 1) { return make(source, seconds, ".nut"); }
    QString sound(const QString& source, int seconds = 1) { return make(source, seconds, ".wav"); }

private:
    QString make(const QString& source, int seconds, const QString& extension);

    QTemporaryDir folder_;
    int count_ = 0;
};

/// Publishes with ffmpeg, in real time, until the result is dropped.
std::unique_ptr<ChildProcess> publishWithFfmpeg(const QString& arguments, const QString& url);

/// What ffprobe says of a live stream's tracks, as in "codec_name=flv1 width=200"; `entries` are separated by commas.
QString probeStream(const QString& url, const QString& entries);

/// Throws when the server does not accept the connection.
std::shared_ptr<MediaConnection> connectTo(const QString& url);

/// Whether the colour is this one, but for what a codec does to it.
bool isLike(QColor colour, QColor expected);
/// The same for the middle of a picture.
bool shows(const QImage& picture, QColor expected);

/// The amplitude of one frequency in some sound, as a part of full scale.
double strengthOf(double hertz, std::span<const Sample> samples, SoundFormat format);

/// Listens to what the application sends to the loudspeaker.
class MixerTap {
public:
    MixerTap();

    /// Within the last fifth of a second that was mixed.
    double strengthOf(double hertz) const;
    bool hears(double hertz) const { return strengthOf(hertz) > 0.02; }
    bool misses(double hertz) const { return strengthOf(hertz) < 0.002; }

private:
    std::shared_ptr<Locked<Samples>> latest_ = std::make_shared<Locked<Samples>>();
    Subscription subscription_;
};

} // namespace velquo::test
