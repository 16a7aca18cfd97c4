#pragma once

#include <QString>

namespace velquo {

/// What a stream carries. A screen share has `BOTH`.
enum class StreamMedia { VIDEO, AUDIO, BOTH, MEDIA };
enum class StreamDirection { PLAY, PUBLISH };

/// "video", "audio", "both" or "media".
QString nameOf(StreamMedia media);
/// "play" or "publish".
QString nameOf(StreamDirection direction);

/// The settings of one live stream. Times are in seconds.
struct StreamSettingVO {
    StreamMedia meidaType = StreamMedia::BOTH;
    StreamDirection streamType = StreamDirection::PLAY;
    /// The stream's name on the server, and its key in the registry.
    QString streamId;
    QString remoteId;
    /// False: a video is named "mp4:" + id, and published as H.264 with `profile` and `level`.
    bool isFlv = true;
    double buffertimeMax = 2;
    double buffertime = 0;
    double volume = 1;

    // Wishes to the transport that RTMP, which is always reliable and in order, has no use for.
    double maxPauseBufferTime = 0;
    bool audioReliable = false;
    bool videoReliable = false;
    bool useJitterBuffer = false;
    bool audioSampleAccess = false;

    QString profile;
    QString level;
};

} // namespace velquo
