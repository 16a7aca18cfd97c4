/*
 * Decodes sounds on a worker thread into a clip, a sample buffer behind a lock, which the mixer
 * can read while it still grows. A load makes a fresh clip and a worker that appends resampled
 * audio to it. Playing makes a playback that reads the clip from a position of its own, and a
 * channel whose link ties that playback to the mixer. Worker and playbacks share ownership of the
 * clip, so a playback keeps the one it started with when the sound loads another.
 */
#include "platform/media/Sound.h"

#include "platform/media/codec/Decoder.h"
#include "platform/media/codec/MediaInput.h"
#include "platform/media/codec/Resampler.h"
#include "platform/media/sound/Mixer.h"
#include "platform/media/threads/Posted.h"
#include "platform/media/threads/Worker.h"

namespace velquo {

/// The samples of a sound, as far as they are decoded.
struct SoundClip {
    struct Content {
        Samples samples;
        // Means that no more samples will come, which is also so after a media error or a stop.
        bool isComplete = false;
    };

    Locked<Content> content;
    /// How much must be there before playing starts.
    Seconds bufferTime{};
};

/// Feeds a clip to the mixer.
class SoundPlayback : public MixerInput {
public:
    SoundPlayback(std::shared_ptr<SoundClip> clip, Seconds start, int loops)
        : clip_(std::move(clip)), start_(MIXER_FORMAT.samplesIn(start)), position_(start_), roundsLeft_(loops) {}

    Seconds position() const { return MIXER_FORMAT.durationOf(position_); }

    Samples pull(std::size_t count) override {
        const auto content = clip_->content.lock();
        const Samples& all = content->samples;
        Samples samples;
        // The buffer time counts from the start of the clip: with 1 s wanted, 0.6 s of decoded
        // sound yields nothing yet. A complete clip is exempt, or sounds shorter than the buffer
        // time would never start.
        if (!content->isComplete && MIXER_FORMAT.durationOf(all.size()) < clip_->bufferTime)
            return samples;
        while (samples.size() < count && position_ < all.size()) {
            samples.push_back(all[position_++]);
            // With two rounds left, the end of a complete clip leaves 1 and leads back to the
            // start; the next end leaves 0, and the position stays there, so later pulls give
            // nothing.
            if (position_ == all.size() && content->isComplete && --roundsLeft_ > 0)
                position_ = start_;
        }
        return samples;
    }

private:
    std::shared_ptr<SoundClip> clip_;
    std::size_t start_;
    // Atomic because position() reads it without the clip's lock while pull() moves it.
    std::atomic<std::size_t> position_;
    int roundsLeft_;
};

namespace {

constexpr Seconds MAX_LENGTH = 10min;

void decodeInto(SoundClip& clip, const MediaLocation& location, const std::stop_token& stop) {
    MediaInput input(location, stop);
    input.probe();
    const AVStream* track = input.select(AVMEDIA_TYPE_AUDIO);
    if (!track)
        throw MediaError("The file has no sound");

    Decoder decoder(*track);
    Resampler resampler(MIXER_FORMAT);
    for (bool isAtEnd = false; !isAtEnd && !stop.stop_requested();) {
        const ffmpeg::Packet packet = input.read();
        // The empty packet at the end still goes to the decoder once, as null, to bring out frames
        // that it holds back.
        isAtEnd = !packet;
        if (packet && !decoder.fits(input.trackOf(*packet)))
            continue;
        for (const auto& frame : decoder.decode(packet.get())) {
            // Locked for one frame at a time, so that playbacks can pull in between.
            const auto content = clip.content.lock();
            std::ranges::copy(resampler.convert(*frame), std::back_inserter(content->samples));
            if (MIXER_FORMAT.durationOf(content->samples.size()) > MAX_LENGTH)
                throw MediaError("The sound is too long");
        }
    }
}

} // namespace

double globalSoundVolume() {
    return Mixer::instance().volume;
}

void setGlobalSoundVolume(double volume) {
    Mixer::instance().volume = clampedVolume(volume);
}

SoundChannel::SoundChannel() = default;

// Members are initialised in the order of their declaration, so playback_ must stay declared ahead
// of link_ and volume_, which read it.
SoundChannel::SoundChannel(std::shared_ptr<SoundPlayback> playback)
    : playback_(std::move(playback)), link_(std::make_unique<MixerLink>(playback_)), volume_(playback_->volume) {}

SoundChannel::~SoundChannel() = default;

void SoundChannel::stop() {
    // The playback itself is kept, so that position() can still tell where it stopped.
    link_.reset();
}

Seconds SoundChannel::position() const {
    return playback_ ? playback_->position() : Seconds{};
}

void SoundChannel::setVolume(double volume) {
    volume_ = clampedVolume(volume);
    if (playback_)
        playback_->volume = volume_;
}

// The clip is never null, so play() and length() work before the first load.
Sound::Sound() : clip_(std::make_shared<SoundClip>()) {}

Sound::~Sound() = default;

void Sound::loadFile(const QString& path) {
    load(MediaLocation::file(path), {});
}

void Sound::loadUrl(const QString& url, Seconds bufferTime) {
    // A rejected address does not reach load(), so the current clip and its loader stay as they
    // are.
    if (const auto location = MediaLocation::web(url))
        load(*location, bufferTime);
    else
        post({this, [this, url] { onIoError("Not a web address: " + url); }});
}

std::shared_ptr<SoundChannel> Sound::play(Seconds start, int loops, double volume) const {
    auto playback = std::make_shared<SoundPlayback>(clip_, start, std::max(loops, 1));
    playback->volume = clampedVolume(volume);
    return make<SoundChannel>(std::move(playback));
}

Seconds Sound::length() const {
    return MIXER_FORMAT.durationOf(clip_->content.lock()->samples.size());
}

void Sound::load(const MediaLocation& location, Seconds bufferTime) {
    clip_ = std::make_shared<SoundClip>();
    // Written without the lock, so it must come before the worker starts.
    clip_->bufferTime = bufferTime;
    const auto fail = posted(Callback<const QString&>{this, [this](const QString& text) { onIoError(text); }});
    loader_ = std::make_unique<Worker>("sound", [location, fail, clip = clip_](const std::stop_token& stop) {
        try {
            decodeInto(*clip, location, stop);
        } catch (const MediaError& error) {
            if (!stop.stop_requested())
                fail(error.what());
        }
        clip->content.lock()->isComplete = true;
    });
}

} // namespace velquo
