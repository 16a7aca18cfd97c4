#include "platform/media/live/Subscriber.h"

#include "platform/media/PictureFeed.h"
#include "platform/media/codec/Decoder.h"
#include "platform/media/codec/Resampler.h"
#include "platform/media/sound/Mixer.h"
#include "platform/media/sound/SampleQueue.h"
#include "platform/media/threads/Posted.h"

namespace velquo {
namespace {

constexpr Seconds FIRST_RETRY_PAUSE = 50ms;
constexpr Seconds LONGEST_RETRY_PAUSE = 1s;

/// Bytes a second, over the last half second.
class RateMeter {
public:
    void count(int bytes) {
        forgetOld();
        arrivals_.push_back({MediaClock::now(), bytes});
    }

    double rate() {
        forgetOld();
        double bytes = 0;
        for (const Arrival& arrival : arrivals_)
            bytes += arrival.bytes;
        return bytes / WINDOW.count();
    }

private:
    static constexpr Seconds WINDOW = 500ms;

    struct Arrival {
        MediaTime time;
        int bytes;
    };

    void forgetOld() {
        while (!arrivals_.empty() && MediaClock::now() - arrivals_.front().time > WINDOW)
            arrivals_.pop_front();
    }

    std::deque<Arrival> arrivals_;
};

/// Learns from the quickest arrivals when a time stamp would arrive over an idle network.
class ArrivalClock {
public:
    MediaTime onTimeArrival(Seconds timestamp) {
        // The creep lets the estimate follow a sender's clock that runs slow.
        constexpr Seconds CREEP = 1ms;
        const MediaTime origin = MediaClock::now() - timestamp;
        const bool hasRestarted = std::exchange(previous_, timestamp) > timestamp;
        origin_ = hasRestarted ? origin : std::min(origin, origin_ + CREEP);
        return origin_ + timestamp;
    }

private:
    MediaTime origin_{};
    Seconds previous_ = Seconds::max();
};

} // namespace

/// What the application, the receiving thread and the mixer share of a played stream.
class Reception : public MixerInput {
public:
    Samples pull(std::size_t count) override { return sound.lock()->take(count); }

    Locked<LiveStream::Playback> playback;
    Locked<JitterBuffer> sound{JitterBuffer(MIXER_FORMAT)};
    Locked<RateMeter> soundRate;
};

namespace {

/// Decodes the packets of one transport.
class PacketPlayer {
public:
    PacketPlayer(std::shared_ptr<Reception> reception, PictureFeed& feed)
        : reception_(std::move(reception)), feed_(feed) {}

    /// False when a new publisher has brought another codec, of which only a fresh transport tells the details.
    bool play(const AVPacket& packet, const AVStream& track) {
        const AVMediaType type = track.codecpar->codec_type;
        if (type != AVMEDIA_TYPE_AUDIO && type != AVMEDIA_TYPE_VIDEO)
            return true;
        std::optional<Decoder>& decoder = type == AVMEDIA_TYPE_AUDIO ? soundDecoder_ : pictureDecoder_;
        if (!decoder)
            decoder.emplace(track);
        if (!decoder->fits(track))
            return false;
        if (type == AVMEDIA_TYPE_AUDIO)
            playSound(packet);
        else
            playPicture(packet);
        return true;
    }

private:
    void playSound(const AVPacket& packet) {
        reception_->soundRate.lock()->count(packet.size);
        if (!mixerLink_)
            mixerLink_.emplace(reception_);
        for (const auto& frame : soundDecoder_->decode(&packet)) {
            const Samples samples = resampler_.convert(*frame);
            if (!reception_->playback.get().paused)
                reception_->sound.lock()->push(samples);
        }
    }

    void playPicture(const AVPacket& packet) {
        const LiveStream::Playback playback = reception_->playback.get();
        const bool isKeyFrame = (packet.flags & AV_PKT_FLAG_KEY) != 0;
        const bool isWanted = playback.receivesVideo && !playback.paused;
        const bool wasFollowing = std::exchange(isFollowing_, isWanted && (isFollowing_ || isKeyFrame));
        // A new configuration comes only once, so the decoder must see it even while nothing is shown.
        if (!isFollowing_ && !av_packet_get_side_data(&packet, AV_PKT_DATA_NEW_EXTRADATA, nullptr))
            return;
        if (!wasFollowing)
            pictureDecoder_->flush();
        for (const auto& frame : pictureDecoder_->decode(&packet)) {
            const Seconds timestamp = pictureDecoder_->timeOf(*frame).value_or(Seconds{});
            if (isFollowing_)
                feed_.push(*frame, arrivals_.onTimeArrival(timestamp) + playback.bufferTime);
        }
    }

    std::shared_ptr<Reception> reception_;
    PictureFeed& feed_;
    std::optional<Decoder> soundDecoder_;
    std::optional<Decoder> pictureDecoder_;
    Resampler resampler_{MIXER_FORMAT};
    std::optional<MixerLink> mixerLink_;
    ArrivalClock arrivals_;
    /// Whether every picture since a key frame has been decoded.
    bool isFollowing_ = false;
};

void receive(MediaLocation location, const std::shared_ptr<Reception>& reception, PictureFeed& feed,
             const std::function<void(NetStatus)>& report, const std::stop_token& stop) {
    location.options.emplace_back("probesize", "32");
    location.options.emplace_back("fflags", "noparse+nofillin");
    for (Seconds pause{}; sleepFor(pause, stop);) {
        const MediaTime start = MediaClock::now();
        try {
            MediaInput input(location, stop);
            report({NetStatus::PLAY_START});
            PacketPlayer player(reception, feed);
            for (auto packet = input.read(); packet && player.play(*packet, input.trackOf(*packet));)
                packet = input.read();
        } catch (const MediaError&) { // NOLINT(bugprone-empty-catch)
            // Only the connection can tell whether the server is gone or the publisher is not there yet.
        }
        const bool lasted = MediaClock::now() - start > LONGEST_RETRY_PAUSE;
        pause = lasted ? FIRST_RETRY_PAUSE : std::clamp(2 * pause, FIRST_RETRY_PAUSE, LONGEST_RETRY_PAUSE);
    }
}

} // namespace

Subscriber::Subscriber(MediaLocation location, const LiveStream::Playback& playback, std::shared_ptr<PictureFeed> feed,
                       Callback<const NetStatus&> onStatus)
    : reception_(std::make_shared<Reception>()) {
    apply(playback);
    worker_.emplace("play", [=, reception = reception_](const std::stop_token& stop) {
        receive(location, reception, *feed, posted(onStatus), stop);
    });
}

// The thread needs a moment to stop; the sound must end now.
Subscriber::~Subscriber() {
    reception_->volume = 0;
}

void Subscriber::apply(const LiveStream::Playback& playback) {
    reception_->playback.set(playback);
    reception_->volume = playback.volume;
    reception_->sound.lock()->setTarget(playback.bufferTime);
}

double Subscriber::audioBytesPerSecond() const {
    return reception_->soundRate.lock()->rate();
}

Seconds Subscriber::audioBufferLength() const {
    return reception_->sound.lock()->length();
}

} // namespace velquo
