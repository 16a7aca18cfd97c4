#include "platform/media/codec/Encoders.h"

#include "platform/media/rtmp/BigEndian.h"

namespace velquo {
namespace {

constexpr Seconds MAX_KEY_FRAME_DISTANCE = 1s;
/// For a camera that asks for neither a quality nor a bandwidth.
constexpr int DEFAULT_QUALITY = 80;
/// A decoder fills empty frames with noise as loud as the last sound, so that sound must have died away first.
constexpr int FADE_FRAMES = 3;

ffmpeg::Codec allocateEncoder(const char* name) {
    const AVCodec* encoder = avcodec_find_encoder_by_name(name);
    ffmpeg::Codec codec(encoder ? avcodec_alloc_context3(encoder) : nullptr);
    if (!codec)
        throw MediaError(std::string("FFmpeg has no encoder ") + name);
    codec->thread_count = 1;
    return codec;
}

void open(AVCodecContext& codec, const ffmpeg::Options& options) {
    ffmpeg::check(avcodec_open2(&codec, nullptr, ffmpeg::Dictionary(options).address()), "open the encoder");
}

/// The packet that a frame completes; it is empty when there is none yet.
ffmpeg::Packet encodeFrame(AVCodecContext& codec, const AVFrame& frame) {
    ffmpeg::check(avcodec_send_frame(&codec, &frame), "encode");
    ffmpeg::Packet packet = ffmpeg::makePacket();
    if (const int result = avcodec_receive_packet(&codec, packet.get()); result != AVERROR(EAGAIN))
        ffmpeg::check(result, "encode");
    return packet;
}

QByteArray bytesOf(const std::uint8_t* data, int size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A quality of 1 to 100 on an encoder's own scale.
int onScale(int quality, int worst, int best) {
    return worst + (best - worst) * quality / 100;
}

ffmpeg::Options h264Options(const H264Settings& h264, std::optional<int> quality) {
    // Without start codes, each unit is preceded by its length, as FLV wants it.
    ffmpeg::Options options{
        {"preset", "veryfast"}, {"tune", "zerolatency"}, {"forced-idr", "1"}, {"x264-params", "annexb=0"}};
    if (!h264.profile.isEmpty())
        options.emplace_back("profile", h264.profile);
    if (!h264.level.isEmpty())
        options.emplace_back("level", h264.level);
    if (quality)
        options.emplace_back("crf", QString::number(onScale(*quality, 45, 18)));
    return options;
}

/// A Speex packet of frames without content. The encoder's own detector of silence would take a held note for noise.
QByteArray emptyFrames(int count) {
    // Mode 0 in the narrow band and in the wide band; then the terminator, padded with ones.
    QByteArray bits = QByteArray("000001000").repeated(count) + "01111";
    bits.append(-bits.size() & 7, '1');
    QByteArray bytes;
    for (qsizetype at = 0; at < bits.size(); at += 8)
        bytes += static_cast<char>(bits.mid(at, 8).toUInt(nullptr, 2));
    return bytes;
}

} // namespace

VideoEncoder::VideoEncoder(const CameraSettings& settings, const std::optional<H264Settings>& h264)
    : settings_(settings), codec_(allocateEncoder(h264 ? "libx264" : "flv")) {
    codec_->width = settings.size.width();
    codec_->height = settings.size.height();
    codec_->pix_fmt = AV_PIX_FMT_YUV420P;
    codec_->time_base = av_d2q(1 / settings.fps, 1000);
    codec_->gop_size = settings.keyFrameInterval;

    std::optional<int> quality;
    if (settings.quality > 0 || settings.bandwidth == 0)
        quality = settings.quality > 0 ? settings.quality : DEFAULT_QUALITY;
    else
        codec_->bit_rate = std::int64_t{settings.bandwidth} * 8;

    if (h264) {
        codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    } else if (quality) {
        codec_->flags |= AV_CODEC_FLAG_QSCALE;
        codec_->global_quality = FF_QP2LAMBDA * onScale(*quality, 31, 2);
    }
    open(*codec_, h264 ? h264Options(*h264, quality) : ffmpeg::Options{});
}

QByteArray VideoEncoder::configuration() const {
    QByteArray units = bytesOf(codec_->extradata, codec_->extradata_size);
    const auto takeUnit = [&units] {
        const QByteArray unit = units.mid(4, fromBigEndian(units.left(4)));
        units.remove(0, 4 + unit.size());
        return unit;
    };
    const auto withLength = [](const QByteArray& unit) {
        return bigEndian(static_cast<std::uint32_t>(unit.size()), 2) + unit;
    };
    const QByteArray sequenceSet = takeUnit();
    const QByteArray pictureSet = takeUnit();
    const QByteArray profileAndLevel = sequenceSet.mid(1, 3);
    // Version 1; lengths of four bytes; one sequence parameter set; one picture parameter set.
    return "\x01" + profileAndLevel + "\xFF\xE1" + withLength(sequenceSet) + "\x01" + withLength(pictureSet);
}

EncodedPicture VideoEncoder::encode(const QImage& image, Seconds time) {
    const ffmpeg::Frame frame = scaler_.toFrame(image);
    frame->pts = frameCount_++;
    frame->quality = codec_->global_quality;
    if (time + Seconds(0.5 / settings_.fps) - lastKeyFrame_ >= MAX_KEY_FRAME_DISTANCE)
        frame->pict_type = AV_PICTURE_TYPE_I;

    const ffmpeg::Packet packet = encodeFrame(*codec_, *frame);
    const bool isKeyFrame = (packet->flags & AV_PKT_FLAG_KEY) != 0;
    if (isKeyFrame)
        lastKeyFrame_ = time;
    return {bytesOf(packet->data, packet->size), isKeyFrame};
}

VoiceEncoder::VoiceEncoder(const MicrophoneSettings& settings)
    : settings_(settings), codec_(allocateEncoder("libspeex")) {
    codec_->sample_rate = VOICE_FORMAT.rate;
    codec_->sample_fmt = AV_SAMPLE_FMT_S16;
    av_channel_layout_default(&codec_->ch_layout, VOICE_FORMAT.channels);
    open(*codec_, {{"cbr_quality", QString::number(settings.encodeQuality)},
                   {"frames_per_packet", QString::number(settings.framesPerPacket)}});
}

bool VoiceEncoder::fits(const MicrophoneSettings& settings) const {
    return settings.encodeQuality == settings_.encodeQuality && settings.framesPerPacket == settings_.framesPerPacket;
}

QByteArray VoiceEncoder::encode(const Samples& samples) {
    const ffmpeg::Frame frame = ffmpeg::makeFrame();
    frame->format = codec_->sample_fmt;
    frame->ch_layout = codec_->ch_layout;
    frame->nb_samples = static_cast<int>(samples.size());
    frame->pts = std::exchange(sampleCount_, sampleCount_ + frame->nb_samples);
    ffmpeg::check(av_frame_get_buffer(frame.get(), 0), "allocate a sound frame");
    std::ranges::copy(samples, reinterpret_cast<Sample*>(frame->data[0]));

    const ffmpeg::Packet packet = encodeFrame(*codec_, *frame);
    const bool isSilent = std::ranges::all_of(samples, [](Sample sample) { return sample == 0; });
    silentFrames_ = isSilent ? silentFrames_ + 1 : 0;
    if (packet->size > 0 && silentFrames_ > settings_.framesPerPacket + FADE_FRAMES)
        return emptyFrames(settings_.framesPerPacket);
    return bytesOf(packet->data, packet->size);
}

} // namespace velquo
