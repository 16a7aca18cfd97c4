#pragma once

#include "platform/media/codec/Ffmpeg.h"
#include "platform/media/sound/Samples.h"

extern "C" {
#include <libswresample/swresample.h>
}

namespace velquo {

/// Converts a run of sound, whose format may change on the way, to one format. What it cannot convert gives nothing.
class Resampler {
public:
    explicit Resampler(SoundFormat output) : output_(output) {}

    Samples convert(const AVFrame& frame);
    Samples convert(const Samples& samples, SoundFormat format);

private:
    Samples convert(const std::uint8_t** planes, int frameCount, SoundFormat format, AVSampleFormat encoding);
    void configure(SoundFormat format, AVSampleFormat encoding);

    SoundFormat output_;
    SoundFormat input_{};
    AVSampleFormat inputEncoding_ = AV_SAMPLE_FMT_NONE;
    ffmpeg::Owned<SwrContext, swr_free> context_;
};

} // namespace velquo
