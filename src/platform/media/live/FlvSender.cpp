/*
 * Encodes captures one at a time and writes them to the media server as FLV tags. Opening the
 * transport sends the file header; after that a capture is stamped, encoded, and passed through
 * sendTag to write. The first capture of a kind, or one whose settings no longer suit, creates its
 * encoder and has the metadata sent again. Both tracks count time from the first capture of
 * either.
 */
#include "platform/media/live/FlvSender.h"

#include "platform/media/rtmp/Amf0.h"
#include "platform/media/rtmp/BigEndian.h"

namespace velquo {
namespace {

constexpr std::chrono::microseconds WRITE_TIMEOUT = 10s;

/// Signature, version, "sound and picture", the header's length, and the length of the tag before the first.
const QByteArray FILE_HEADER = QByteArray::fromHex("464c56 01 05 00000009 00000000");

// A picture's first byte holds its kind in the upper four bits and its codec in the lower: an
// H.264 key frame gives 0x10 | 7 = 0x17.
constexpr std::uint32_t KEY_FRAME = 0x10;
constexpr std::uint32_t INTER_FRAME = 0x20;
constexpr std::uint32_t H263_CODEC = 2;
constexpr std::uint32_t H264_CODEC = 7;
constexpr std::uint32_t SPEEX_CODEC = 11;
constexpr std::uint32_t SIXTEEN_BIT_MONO = 0x06;

/// The kind of an H.264 tag, followed by a presentation delay of 0.
const QByteArray H264_CONFIGURATION = QByteArray::fromHex("00 000000");
const QByteArray H264_PICTURE = QByteArray::fromHex("01 000000");

} // namespace

FlvSender::FlvSender(const MediaLocation& location, std::optional<H264Settings> h264, std::stop_token stop)
    : h264_(std::move(h264)), stop_(std::move(stop)) {
    ffmpeg::Options options = location.options;
    options.emplace_back("protocol_whitelist", location.protocols);
    options.emplace_back("rw_timeout", QString::number(WRITE_TIMEOUT.count()));
    // FFmpeg asks this while it blocks. It keeps the pointer to stop_, so the sender must not
    // move, and stop_ must be declared before transport_ to outlive it.
    const AVIOInterruptCB interrupt{
        [](void* token) -> int { return static_cast<std::stop_token*>(token)->stop_requested(); }, &stop_};
    AVIOContext* transport = nullptr;
    ffmpeg::check(avio_open2(&transport, location.url.toUtf8().constData(), AVIO_FLAG_WRITE, &interrupt,
                             ffmpeg::Dictionary(options).address()),
                  "publish");
    transport_.reset(transport);
    write(FILE_HEADER);
}

void FlvSender::send(const CapturedPicture& picture) {
    const Seconds time = stamp(picture.time, videoTime_);
    if (!video_ || video_->settings() != picture.settings)
        startVideo(picture.settings, time);
    const auto [bytes, isKeyFrame] = video_->encode(picture.image, time);
    const std::uint32_t kind = isKeyFrame ? KEY_FRAME : INTER_FRAME;
    const QByteArray header = h264_ ? bigEndian(kind | H264_CODEC, 1) + H264_PICTURE : bigEndian(kind | H263_CODEC, 1);
    if (!bytes.isEmpty())
        sendTag(Tag::VIDEO, time, header + bytes);
}

void FlvSender::send(const CapturedSound& sound) {
    const Seconds time = stamp(sound.time, voiceTime_);
    if (!voice_ || !voice_->fits(sound.settings)) {
        voice_.emplace(sound.settings);
        sendMetadata(time);
    }
    if (const QByteArray bytes = voice_->encode(sound.samples); !bytes.isEmpty())
        sendTag(Tag::AUDIO, time, bigEndian(SPEEX_CODEC << 4 | SIXTEEN_BIT_MONO, 1) + bytes);
}

void FlvSender::startVideo(const CameraSettings& settings, Seconds time) {
    video_.emplace(settings, h264_);
    sendMetadata(time);
    // H.264 decoders need the configuration before the first picture.
    if (h264_)
        sendTag(Tag::VIDEO, time, bigEndian(KEY_FRAME | H264_CODEC, 1) + H264_CONFIGURATION + video_->configuration());
}

// Names only the tracks that have an encoder by now: if pictures come first, the first tag lacks
// the sound's facts, and the one sent with the first sound has both.
void FlvSender::sendMetadata(Seconds time) {
    amf0::Properties facts;
    const auto add = [&facts](const char* name, double value) { facts.push_back({name, value}); };
    if (video_) {
        add("width", video_->settings().size.width());
        add("height", video_->settings().size.height());
        add("framerate", video_->settings().fps);
        add("videocodecid", h264_ ? H264_CODEC : H263_CODEC);
    }
    if (voice_) {
        add("audiosamplerate", VOICE_FORMAT.rate);
        add("audiocodecid", SPEEX_CODEC);
    }
    sendTag(Tag::METADATA, time, amf0::encode({QString("onMetaData"), facts}));
}

void FlvSender::sendTag(Tag tag, Seconds time, const QByteArray& body) {
    const auto milliseconds = static_cast<std::uint32_t>(toInt32(std::round(time / 1ms)));
    const QByteArray streamId = bigEndian(0, 3);
    // The time is split into its low 24 bits and, after them, its upper 8: 16777216 ms becomes 0
    // and 1. The closing length counts the 11 bytes of the tag's header too, so a body of 100
    // bytes gives 111.
    const QByteArray bytes = static_cast<char>(tag) + bigEndian(static_cast<std::uint32_t>(body.size()), 3) +
                             bigEndian(milliseconds, 3) + bigEndian(milliseconds >> 24, 1) + streamId + body;
    write(bytes + bigEndian(static_cast<std::uint32_t>(bytes.size()), 4));
}

void FlvSender::write(const QByteArray& bytes) {
    avio_write(transport_.get(), reinterpret_cast<const std::uint8_t*>(bytes.constData()),
               static_cast<int>(bytes.size()));
    // avio_write returns no result; flushing sends the tag now and brings an error to light for
    // the check.
    avio_flush(transport_.get());
    ffmpeg::check(transport_->error, "send to the media server");
}

Seconds FlvSender::stamp(MediaTime captured, Seconds& previous) {
    if (!origin_)
        origin_ = captured;
    // `previous` belongs to one track. Sound captured 50 ms before the picture that set the origin
    // gets 0 rather than -50 ms.
    previous = std::max(previous, captured - *origin_);
    return previous;
}

} // namespace velquo
