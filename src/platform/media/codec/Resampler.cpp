/*
 * Converts sound to interleaved 16-bit samples of the output format. The public overloads describe
 * their input as planes, and the private `convert` rebuilds the context whenever format or
 * encoding differs from the last call. The context carries samples over between calls, so one
 * object should serve one continuous run of sound.
 */
#include "platform/media/codec/Resampler.h"

namespace velquo {
namespace {

/// A damaged header may claim a rate of a few hertz, which would blow a packet up to hours of sound.
constexpr int MIN_RATE = 4000;

AVChannelLayout layoutOf(SoundFormat format) {
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, format.channels);
    return layout;
}

} // namespace

Samples Resampler::convert(const AVFrame& frame) {
    return convert(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples,
                   {frame.sample_rate, frame.ch_layout.nb_channels}, static_cast<AVSampleFormat>(frame.format));
}

Samples Resampler::convert(const Samples& samples, SoundFormat format) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(samples.data());
    // The samples are interleaved, so there is one plane, and the size counts all channels: 960
    // stereo samples are 480 per channel.
    return convert(&bytes, static_cast<int>(samples.size()) / format.channels, format, AV_SAMPLE_FMT_S16);
}

Samples Resampler::convert(const std::uint8_t** planes, int frameCount, SoundFormat format, AVSampleFormat encoding) {
    if (format != input_ || encoding != inputEncoding_)
        configure(format, encoding);
    // This is an upper bound that includes samples still held in the context, so the result is cut
    // to what was really written.
    const int room = context_ ? swr_get_out_samples(context_.get(), frameCount) : 0;
    if (room <= 0)
        return {};
    Samples converted(static_cast<std::size_t>(room * output_.channels));
    auto* bytes = reinterpret_cast<std::uint8_t*>(converted.data());
    const int written = swr_convert(context_.get(), &bytes, room, planes, frameCount);
    converted.resize(static_cast<std::size_t>(std::max(written, 0)) * output_.channels);
    return converted;
}

void Resampler::configure(SoundFormat format, AVSampleFormat encoding) {
    // Remembered even if the setup below fails, so an unusable format gives empty results without
    // a new attempt on each call.
    input_ = format;
    inputEncoding_ = encoding;
    AVChannelLayout from = layoutOf(format);
    AVChannelLayout to = layoutOf(output_);
    SwrContext* context = nullptr;
    swr_alloc_set_opts2(&context, &to, AV_SAMPLE_FMT_S16, output_.rate, &from, encoding, format.rate, 0, nullptr);
    context_.reset(context);
    if (context_ && (format.rate < MIN_RATE || swr_init(context) < 0))
        context_.reset();
}

} // namespace velquo
