/*
 * Decodes the packets of one track into frames with a single FFmpeg context, which the constructor
 * opens. If opening fails the context stays null: `decode` then returns no frames and `flush` does
 * nothing, so nobody has to catch an error.
 */
#include "platform/media/codec/Decoder.h"

#include "platform/media/codec/MediaInput.h"

namespace velquo {
namespace {

// Bounds the product of width and height, not each side: 8192 by 2048 has just as many pixels.
constexpr std::int64_t MAX_PIXELS = 4096 * 4096;

const AVCodec* decoderFor(AVCodecID id) {
    // The reference library copes with any number of frames in a packet.
    const AVCodec* preferred = id == AV_CODEC_ID_SPEEX ? avcodec_find_decoder_by_name("libspeex") : nullptr;
    return preferred ? preferred : avcodec_find_decoder(id);
}

ffmpeg::Codec openDecoder(const AVStream& track) {
    const AVCodec* decoder = decoderFor(track.codecpar->codec_id);
    ffmpeg::Codec codec(decoder ? avcodec_alloc_context3(decoder) : nullptr);
    if (!codec || avcodec_parameters_to_context(codec.get(), track.codecpar) < 0)
        return nullptr;
    codec->pkt_timebase = track.time_base;
    codec->max_pixels = MAX_PIXELS;
    codec->thread_count = 1; // Each further thread would hold back a frame.
    return avcodec_open2(codec.get(), decoder, nullptr) < 0 ? nullptr : std::move(codec);
}

} // namespace

Decoder::Decoder(const AVStream& track)
    : trackIndex_(track.index),
      codecId_(track.codecpar->codec_id),
      timeBase_(track.time_base),
      codec_(openDecoder(track)) {}

bool Decoder::fits(const AVStream& track) const {
    return track.index == trackIndex_ && track.codecpar->codec_id == codecId_;
}

std::vector<ffmpeg::Frame> Decoder::decode(const AVPacket* packet) {
    std::vector<ffmpeg::Frame> frames;
    // FFmpeg takes a packet without data as the end of the stream and would refuse later ones
    // until a flush. Here only a null packet may mean the end.
    if (!codec_ || (packet && packet->size == 0))
        return frames;
    // A refused packet is no error; the loop then finds nothing new. As the loop takes out every
    // finished frame, the decoder has room for the next packet.
    avcodec_send_packet(codec_.get(), packet);
    for (auto frame = ffmpeg::makeFrame(); avcodec_receive_frame(codec_.get(), frame.get()) >= 0;)
        frames.push_back(std::exchange(frame, ffmpeg::makeFrame()));
    return frames;
}

void Decoder::flush() {
    if (codec_)
        avcodec_flush_buffers(codec_.get());
}

std::optional<Seconds> Decoder::timeOf(const AVFrame& frame) const {
    return secondsOf(frame.best_effort_timestamp, timeBase_);
}

} // namespace velquo
