/*
 * Opens media through FFmpeg and hands out its packets, with two hooks on the format context.
 * `openPart` paces the requests and remembers the first one that fails; `isInterrupted` lets
 * blocking calls end after a stop or such a failure. `check` then reports the remembered failure.
 * `probe`, when used, comes before `select`, because it switches off the tracks that `select`
 * switches on again.
 */
#include "platform/media/codec/MediaInput.h"

#include "platform/net/Address.h"

#include <span>

namespace velquo {
namespace {

constexpr AVRational MICROSECONDS{1, AV_TIME_BASE};
// The option takes microseconds, so this type makes `count()` give 15000000.
constexpr std::chrono::microseconds WEB_TIMEOUT = 15s;
/// Enough for a master playlist, its variant and a few segments at once; then more than a film of one-second segments
/// needs.
constexpr MediaLocation::Pace WEB_PACE{.burst = 8, .interval = 250ms};

} // namespace

std::optional<MediaLocation> MediaLocation::web(const QString& address) {
    const std::optional<QUrl> url = webAddress(address);
    if (!url)
        return std::nullopt;
    return MediaLocation{.url = url->toString(QUrl::FullyEncoded),
                         .protocols = "http,https,tcp,tls,crypto",
                         .options = {{"rw_timeout", QString::number(WEB_TIMEOUT.count())}},
                         .pace = WEB_PACE};
}

MediaInput::MediaInput(const MediaLocation& location, std::stop_token stop)
    : stop_(std::move(stop)), pace_(location.pace) {
    ffmpeg::Options options = location.options;
    options.emplace_back("protocol_whitelist", location.protocols);
    const AVInputFormat* format = location.format ? av_find_input_format(location.format) : nullptr;

    // Allocated here rather than by the open call, because the hooks must be in place before the
    // first request.
    AVFormatContext* context = avformat_alloc_context();
    if (!context)
        throw std::bad_alloc();
    // Both hooks find this object through its address, so it must not move while the context
    // lives.
    context->interrupt_callback = {isInterrupted, this};
    context->opaque = this;
    defaultOpen_ = std::exchange(context->io_open, openPart);
    // A failed open frees the context and nulls the pointer.
    const int result =
        avformat_open_input(&context, location.url.toUtf8().constData(), format, ffmpeg::Dictionary(options).address());
    context_.reset(context);
    check(result, "open the media");
}

void MediaInput::probe() {
    check(avformat_find_stream_info(context_.get(), nullptr), "recognise the media");
    for (AVStream* track : std::span(context_->streams, context_->nb_streams))
        track->discard = AVDISCARD_ALL;
}

const AVStream* MediaInput::select(AVMediaType type) {
    // Once a track is chosen, FFmpeg prefers one of the same programme, so that sound and picture
    // belong together.
    const int related = firstSelected_ ? firstSelected_->index : -1;
    const int index = av_find_best_stream(context_.get(), type, -1, related, nullptr, 0);
    if (index < 0)
        return nullptr;
    AVStream* track = context_->streams[index];
    track->discard = AVDISCARD_DEFAULT;
    if (!firstSelected_)
        firstSelected_ = track;
    return track;
}

Seconds MediaInput::duration() const {
    return std::max(Seconds{}, secondsOf(context_->duration, MICROSECONDS).value_or(Seconds{}));
}

Seconds MediaInput::startTime() const {
    return secondsOf(context_->start_time, MICROSECONDS).value_or(Seconds{});
}

ffmpeg::Packet MediaInput::read() {
    ffmpeg::Packet packet = ffmpeg::makePacket();
    const int result = av_read_frame(context_.get(), packet.get());
    if (result >= 0)
        return packet;
    // The end counts as success, but `check` still throws if a part failed before it. Otherwise a
    // broken playlist would look like a finished one.
    check(result == AVERROR_EOF ? 0 : result, "read the media");
    return nullptr;
}

void MediaInput::seek(Seconds position) {
    // A remembered failure would interrupt the seek at once, so it is cleared first.
    partError_ = 0;
    // With a start time of 1.5 s, position 10 s becomes 11500000. Rounding down could fall just
    // short of a key frame's own time stamp and so land on the one before.
    const auto timestamp = std::chrono::ceil<std::chrono::microseconds>(startTime() + position).count();
    check(av_seek_frame(context_.get(), -1, timestamp, AVSEEK_FLAG_BACKWARD), "seek in the media");
}

int MediaInput::isInterrupted(void* self) {
    const auto& input = *static_cast<MediaInput*>(self);
    return input.stop_.stop_requested() || input.partError_ < 0;
}

// Left to itself, FFmpeg passes over a missing segment in silence.
int MediaInput::openPart(AVFormatContext* context, AVIOContext** part, const char* url, int flags,
                         AVDictionary** options) {
    auto& input = *static_cast<MediaInput*>(context->opaque);
    // Set here so that it applies to each part as well as to the first address.
    if (options)
        av_dict_set(options, "tls_verify", "1", 0);
    if (!input.awaitTurn())
        return AVERROR_EXIT;
    const int result = input.defaultOpen_(context, part, url, flags, options);
    // Only the first failure is kept, since later ones may merely follow from the interruption it
    // causes.
    if (input.partError_ == 0)
        input.partError_ = std::min(result, 0);
    return result;
}

bool MediaInput::awaitTurn() {
    if (!pace_)
        return true;
    // Idle time earns no more than a full burst. With a burst of 8 every 250 ms, eight requests at
    // time 0 move this to 2 s; the ninth waits until 2 s - 1.75 s = 0.25 s.
    nextTurn_ = std::max(nextTurn_, MediaTime(MediaClock::now()));
    const bool goesOn = sleepUntil(nextTurn_ - (pace_->burst - 1) * pace_->interval, stop_);
    nextTurn_ += pace_->interval;
    return goesOn;
}

void MediaInput::check(int result, const char* attempted) const {
    ffmpeg::check(partError_ < 0 ? partError_ : result, attempted);
}

std::optional<Seconds> secondsOf(std::int64_t timestamp, AVRational timeBase) {
    if (timestamp == AV_NOPTS_VALUE || timeBase.den == 0)
        return std::nullopt;
    return Seconds(static_cast<double>(timestamp) * av_q2d(timeBase));
}

} // namespace velquo
