#pragma once

#include "platform/media/codec/Ffmpeg.h"
#include "platform/media/threads/Worker.h"

#include <optional>
#include <stop_token>

namespace velquo {

/// Where media is read from, and how.
struct MediaLocation {
    /// Requests one after another: `burst` of them at once, and then one every `interval`.
    struct Pace {
        int burst = 1;
        Seconds interval{};
    };

    QString url;
    /// The only protocols that may be used, also for what a playlist names.
    const char* protocols;
    /// Null: recognised by the content.
    const char* format = nullptr;
    ffmpeg::Options options{};
    /// None: as fast as the source answers.
    std::optional<Pace> pace{};

    static MediaLocation file(const QString& path) { return {"file:" + path, "file"}; }
    /// None unless the address is http or https. Its requests are paced: a playlist that leads back to itself or names
    /// endless tiny segments would otherwise ask the server as fast as it answers.
    static std::optional<MediaLocation> web(const QString& address);
};

/// Reads the packets of a file, playlist or live stream. Every call may block until a stop is requested, and throws
/// MediaError. A part of a playlist that cannot be fetched is an error too.
class MediaInput {
public:
    MediaInput(const MediaLocation& location, std::stop_token stop);
    MediaInput(const MediaInput&) = delete;
    MediaInput& operator=(const MediaInput&) = delete;

    /// Reads ahead until the tracks and their formats are known. A live stream cannot afford it.
    void probe();
    /// Starts reading the best track of a type; null when there is none. After `probe` no other track is read.
    const AVStream* select(AVMediaType type);
    const AVStream& trackOf(const AVPacket& packet) const { return *context_->streams[packet.stream_index]; }

    /// 0 when it is not known.
    Seconds duration() const;
    /// The time stamp of the beginning.
    Seconds startTime() const;

    /// Null at the end.
    ffmpeg::Packet read();
    /// Goes to a key frame near `position`, which counts from the beginning.
    void seek(Seconds position);

private:
    static int isInterrupted(void* self);
    static int openPart(AVFormatContext* context, AVIOContext** part, const char* url, int flags,
                        AVDictionary** options);
    void check(int result, const char* attempted) const;
    /// Waits until the pace lets the next request go; false when a stop comes first.
    bool awaitTurn();

    std::stop_token stop_;
    std::optional<MediaLocation::Pace> pace_;
    /// When the next request would be due if none went early; the burst lets up to `burst - 1` go before that.
    MediaTime nextTurn_{};
    decltype(AVFormatContext::io_open) defaultOpen_ = nullptr;
    int partError_ = 0;
    const AVStream* firstSelected_ = nullptr;
    ffmpeg::Owned<AVFormatContext, avformat_close_input> context_;
};

/// A time stamp of a track in seconds; none when it is missing.
std::optional<Seconds> secondsOf(std::int64_t timestamp, AVRational timeBase);

} // namespace velquo
