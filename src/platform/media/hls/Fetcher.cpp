#include "platform/media/hls/Fetcher.h"

#include "platform/media/hls/Presenter.h"

#include <malloc.h>

namespace velquo {
namespace {

constexpr Seconds FORWARD_BUFFER = 60s;
/// Also when the time stamps do not advance, or the film's rate is high.
constexpr std::size_t MAX_WAITING_BYTES = 16 << 20;
constexpr Seconds IDLE_PERIOD = 20ms;
/// FFmpeg refuses a seek to the very end.
constexpr Seconds END_MARGIN = 500ms;

/// Reads packets ahead of the playhead, and follows its seeks.
class Fetcher {
public:
    Fetcher(const MediaLocation& location, HlsPlayback& playback, const std::stop_token& stop)
        : playback_(playback), input_(location, stop) {
        input_.probe();
        tracks_[HlsPlayback::PICTURE] = input_.select(AVMEDIA_TYPE_VIDEO);
        tracks_[HlsPlayback::SOUND] = input_.select(AVMEDIA_TYPE_AUDIO);
        origin_ = input_.startTime();
    }

    MediaInfo info() const {
        const AVStream* picture = tracks_[HlsPlayback::PICTURE];
        return {input_.duration(), picture ? QSize(picture->codecpar->width, picture->codecpar->height) : QSize()};
    }

    Presenter makePresenter(std::shared_ptr<HlsPlayback> playback) const {
        return {std::move(playback), tracks_[HlsPlayback::SOUND], tracks_[HlsPlayback::PICTURE], origin_};
    }

    /// False when there is nothing to do for now.
    bool step() {
        try {
            if (const HlsPlayback::Run wanted = playback_.run(); wanted.number != run_.number) {
                run_ = wanted;
                seek();
                return true;
            }
            const HlsPlayback::Supply supply = playback_.supply();
            if (supply.hasEnded || supply.until > playback_.position() + FORWARD_BUFFER ||
                supply.waitingBytes > MAX_WAITING_BYTES)
                return false;
            if (ffmpeg::Packet packet = input_.read())
                handOn(std::move(packet));
            else
                playback_.endSupply(run_);
        } catch (const MediaError& error) {
            playback_.endSupply(run_, error.what());
        }
        return true;
    }

private:
    // A playlist's durations are rounded, and not every segment starts with a key frame, so FFmpeg may land too late.
    void seek() {
        const Seconds target = std::min(run_.start, input_.duration() - END_MARGIN);
        for (Seconds margin{};; margin = 2 * margin + 1s) {
            input_.seek(std::max(target - margin, Seconds{}));
            std::vector<ffmpeg::Packet> packets = readToFirstPicture();
            if (margin >= target || (!packets.empty() && isEarlyEnough(*packets.back()))) {
                for (ffmpeg::Packet& packet : packets)
                    handOn(std::move(packet));
                return;
            }
        }
    }

    std::vector<ffmpeg::Packet> readToFirstPicture() {
        std::vector<ffmpeg::Packet> packets;
        while (ffmpeg::Packet packet = input_.read()) {
            const bool isPicture = &input_.trackOf(*packet) == tracks_[HlsPlayback::PICTURE];
            const bool isLast = isPicture || !isEarlyEnough(*packet) || !tracks_[HlsPlayback::PICTURE];
            packets.push_back(std::move(packet));
            if (isLast)
                break;
        }
        return packets;
    }

    bool isEarlyEnough(const AVPacket& packet) const { return timeOf(packet) <= run_.start; }

    Seconds timeOf(const AVPacket& packet) const {
        return secondsOf(packet.pts, input_.trackOf(packet).time_base).value_or(origin_) - origin_;
    }

    void handOn(ffmpeg::Packet packet) {
        const auto track = std::ranges::find(tracks_, &input_.trackOf(*packet));
        const Seconds time = timeOf(*packet);
        if (track != tracks_.end())
            playback_.add(run_, static_cast<HlsPlayback::Lane>(track - tracks_.begin()), std::move(packet), time);
    }

    HlsPlayback& playback_;
    MediaInput input_;
    std::array<const AVStream*, HlsPlayback::LANE_COUNT> tracks_{};
    Seconds origin_{};
    HlsPlayback::Run run_;
};

} // namespace

void fetchPlaylist(MediaLocation location, const std::shared_ptr<HlsPlayback>& playback, const std::stop_token& stop) {
    // On a connection that is kept open, a missing segment would go unnoticed.
    location.options.emplace_back("http_persistent", "0");
    location.options.emplace_back("http_multiple", "0");
    try {
        Fetcher fetcher(location, *playback, stop);
        const auto presenter = std::make_shared<Presenter>(fetcher.makePresenter(playback));
        const MediaInfo info = fetcher.info();
        if (info.duration > Seconds{})
            playback->setDuration(info.duration);
        playback->reports.opened(info);

        const Worker presenting("present", [presenter](const std::stop_token& token) { presenter->run(token); });
        while (!stop.stop_requested()) {
            if (!fetcher.step())
                sleepFor(IDLE_PERIOD, stop);
        }
    } catch (const MediaError& error) {
        playback->reports.failed(error.what());
    }
    // A long playlist leaves the allocator with many small free blocks, which it would keep for the next film.
    malloc_trim(0);
}

} // namespace velquo
