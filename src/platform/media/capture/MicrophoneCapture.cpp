/*
 * Runs a worker that takes sound from a device or a looped file and sends it to the channel's
 * listeners in processed voice frames. Both sources feed the same framer, which pairs each frame
 * with one of what the mixer played, for the echo cancellation. The settings are read anew for
 * each frame, so changes apply while it runs. A media error ends the recording and is passed to
 * the channel as its failure.
 */
#include "platform/media/capture/MicrophoneCapture.h"

#include "platform/media/capture/LoopedFile.h"
#include "platform/media/capture/VoiceProcessor.h"
#include "platform/media/codec/Resampler.h"
#include "platform/media/sound/Mixer.h"
#include "platform/media/sound/SampleQueue.h"
#include "platform/media/sound/SoundDevices.h"

namespace velquo {
namespace {

const std::size_t FRAME_SAMPLES = VOICE_FORMAT.samplesIn(VOICE_FRAME);
/// Frames are timed by counting them, until that strays this far from the clock.
constexpr Seconds MAX_DRIFT = 100ms;

/// What the loudspeaker plays, in the microphone's format.
class EchoReference {
public:
    // The callback owns a share of the state, so it does not reach into this object. shared_ must
    // stay declared before subscription_, because the callback copies it during construction.
    EchoReference()
        : subscription_(Mixer::instance().output.subscribe([shared = shared_](const Samples& mixed) {
              const auto state = shared->lock();
              state->buffer.push(state->resampler.convert(mixed, MIXER_FORMAT));
          })) {}

    Samples nextFrame() {
        Samples frame = shared_->lock()->buffer.take(FRAME_SAMPLES);
        // What is lacking is filled up with silence, so that the processor gets a full frame even
        // when nothing was played.
        frame.resize(FRAME_SAMPLES);
        return frame;
    }

private:
    struct State {
        Resampler resampler{VOICE_FORMAT};
        JitterBuffer buffer{VOICE_FORMAT};
    };

    std::shared_ptr<Locked<State>> shared_ = std::make_shared<Locked<State>>();
    Subscription subscription_;
};

/// Cuts what is heard into frames, cleans them and sends them on.
class VoiceFramer {
public:
    explicit VoiceFramer(MicrophoneCapture::Channel& channel) : channel_(channel) {}

    void hear(const Samples& samples) {
        heard_.push(samples);
        // A remainder shorter than a frame stays queued for the next call.
        while (heard_.size() >= FRAME_SAMPLES) {
            time_ += VOICE_FRAME;
            // A frame counted 40 ms off the clock keeps its even spacing; one that is 130 ms off
            // takes the clock's time, and counting goes on from there.
            if (const MediaTime now = MediaClock::now(); std::chrono::abs(now - time_) > MAX_DRIFT)
                time_ = now;
            const MicrophoneSettings settings = channel_.settings.get();
            Samples frame = processor_.process(heard_.take(FRAME_SAMPLES), played_.nextFrame(), settings);
            channel_.activityLevel = processor_.activityLevel();
            channel_.captured.send({std::move(frame), time_, settings});
        }
    }

private:
    MicrophoneCapture::Channel& channel_;
    SampleQueue heard_;
    EchoReference played_;
    VoiceProcessor processor_;
    MediaTime time_{};
};

void recordFile(const QString& path, VoiceFramer& framer, const std::stop_token& stop) {
    LoopedFile file(path, AVMEDIA_TYPE_AUDIO, stop);
    Resampler resampler(VOICE_FORMAT);
    SampleQueue decoded;
    for (MediaTime due = MediaClock::now() + VOICE_FRAME; sleepUntil(due, stop); due += VOICE_FRAME) {
        // Decoded frames have their own length, so several may be needed for one voice frame, and
        // any surplus waits for the next.
        while (decoded.size() < FRAME_SAMPLES && !stop.stop_requested())
            decoded.push(resampler.convert(*file.nextFrame()));
        framer.hear(decoded.take(FRAME_SAMPLES));
        // After a long hold-up, no more than the allowed drift is made up for in a burst.
        due = std::max<MediaTime>(due, MediaClock::now() - MAX_DRIFT);
    }
}

} // namespace

MicrophoneCapture::MicrophoneCapture(const Microphone::Description& description, const MicrophoneSettings& settings) {
    // Set before the worker starts, since the first frame already reads them.
    channel_->settings.set(settings);
    worker_.emplace("microphone", [description, channel = channel_](const std::stop_token& stop) {
        try {
            VoiceFramer framer(*channel);
            if (description.file.isEmpty())
                recordDevice(description.deviceId, [&](const Samples& samples) { framer.hear(samples); }, stop);
            else
                recordFile(description.file, framer, stop);
        } catch (const MediaError& error) {
            // No further frame will update the level, so it would otherwise stay at its last
            // value.
            channel->activityLevel = 0;
            channel->fail(QString("Microphone: ") + error.what());
        }
    });
}

} // namespace velquo
