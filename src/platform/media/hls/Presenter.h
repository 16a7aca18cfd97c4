#pragma once

#include "platform/media/codec/Decoder.h"
#include "platform/media/codec/Resampler.h"
#include "platform/media/hls/HlsPlayback.h"

namespace velquo {

/// The job of a playback's presenting thread: decodes the waiting packets, and hands pictures and sound on just ahead
/// of the playhead, which keeps the two in step.
class Presenter {
public:
    /// Either track may be null. `origin` is the time stamp of the beginning. Throws MediaError if neither decodes.
    Presenter(std::shared_ptr<HlsPlayback> playback, const AVStream* sound, const AVStream* picture, Seconds origin);

    void run(const std::stop_token& stop);

private:
    struct TimedFrame {
        ffmpeg::Frame frame;
        Seconds time;
    };

    struct Track {
        HlsPlayback::Lane lane;
        std::optional<Decoder> decoder{};
        std::deque<TimedFrame> decoded{};
        Seconds lastTime{};
        bool isDrained = false;
    };

    enum class Phase { STARTING, PLAYING, STARVED, OVER };

    void step();
    void restart(HlsPlayback::Run run);
    /// Whether the track's next frame comes no later than `time`; it decodes as much as it takes to know.
    bool hasFrameBy(Track& track, Seconds time);
    static TimedFrame takeFrame(Track& track);
    void presentSound(Seconds now);
    void presentPictures(Seconds now);

    std::shared_ptr<HlsPlayback> playback_;
    Seconds origin_;
    Track sound_{HlsPlayback::SOUND};
    Track picture_{HlsPlayback::PICTURE};
    Resampler resampler_{MIXER_FORMAT};
    HlsPlayback::Run run_;
    HlsPlayback::Supply supply_;
    Phase phase_ = Phase::STARTING;
};

} // namespace velquo
