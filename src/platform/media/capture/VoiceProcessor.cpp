#include "platform/media/capture/VoiceProcessor.h"

#include <numeric>

namespace velquo {
namespace {

/// The longest way from the mixer through loudspeaker, room and microphone.
constexpr Seconds ECHO_TAIL = 300ms;
/// The gate stays open this long after a voice, for soft word endings.
constexpr Seconds HANGOVER = 300ms;
constexpr double UNITY_GAIN = 50;

/// Activity levels run from this far below full scale up to it.
constexpr double METER_RANGE_DB = 60;
/// Sound this loud is sent even when it does not resemble speech: music, or a held note.
constexpr int ALWAYS_SENT_LEVEL = 20;
constexpr int MIN_SPEECH_PROBABILITY = 80;

int lengthOf(Seconds time) {
    return static_cast<int>(VOICE_FORMAT.samplesIn(time));
}

int levelOf(const Samples& samples) {
    const double energy = std::transform_reduce(samples.begin(), samples.end(), 0.0, std::plus(),
                                                [](double sample) { return sample * sample; });
    const double rms = std::sqrt(energy / static_cast<double>(samples.size()));
    const double decibels = 20 * std::log10(std::max(rms, 1.0) / std::numeric_limits<Sample>::max());
    return std::clamp(toInt32(100 * (1 + decibels / METER_RANGE_DB)), 0, 100);
}

} // namespace

VoiceProcessor::VoiceProcessor()
    : echo_(speex_echo_state_init(lengthOf(VOICE_FRAME), lengthOf(ECHO_TAIL)), speex_echo_state_destroy),
      cleaner_(speex_preprocess_state_init(lengthOf(VOICE_FRAME), VOICE_FORMAT.rate), speex_preprocess_state_destroy) {
    int rate = VOICE_FORMAT.rate;
    speex_echo_ctl(echo_.get(), SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
}

Samples VoiceProcessor::process(Samples heard, const Samples& played, const MicrophoneSettings& settings) {
    configure(settings);
    if (settings.cancelsEcho())
        speex_echo_cancellation(echo_.get(), Samples(heard).data(), played.data(), heard.data());
    speex_preprocess_run(cleaner_.get(), heard.data());
    for (Sample& sample : heard)
        sample = clipped(sample * settings.gain / UNITY_GAIN);

    activityLevel_ = levelOf(heard);
    sinceVoice_ = isVoice(settings) ? Seconds{} : sinceVoice_ + VOICE_FRAME;
    if (sinceVoice_ > HANGOVER)
        std::ranges::fill(heard, 0);
    return heard;
}

void VoiceProcessor::configure(const MicrophoneSettings& settings) {
    // The switch covers the suppression of leftover echo as well.
    int isOn = settings.noiseSuppressionLevel < 0 || settings.cancelsEcho();
    int decibels = settings.noiseSuppressionLevel;
    speex_preprocess_ctl(cleaner_.get(), SPEEX_PREPROCESS_SET_DENOISE, &isOn);
    speex_preprocess_ctl(cleaner_.get(), SPEEX_PREPROCESS_SET_NOISE_SUPPRESS, &decibels);
    speex_preprocess_ctl(cleaner_.get(), SPEEX_PREPROCESS_SET_ECHO_STATE,
                         settings.cancelsEcho() ? echo_.get() : nullptr);
}

bool VoiceProcessor::isVoice(const MicrophoneSettings& settings) const {
    if (activityLevel_ < settings.silenceLevel)
        return false;
    if (!settings.voiceActivityDetection || activityLevel_ >= ALWAYS_SENT_LEVEL)
        return true;
    int probability = 0;
    speex_preprocess_ctl(cleaner_.get(), SPEEX_PREPROCESS_GET_PROB, &probability);
    return activityLevel_ > 0 && probability >= MIN_SPEECH_PROBABILITY;
}

} // namespace velquo
