#pragma once

#include "platform/media/Microphone.h"
#include "platform/media/sound/Samples.h"

#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>

namespace velquo {

/// Cleans a microphone's frames: cancels the loudspeaker's echo, suppresses noise, applies the gain, and turns what is
/// no voice into perfect silence, which costs the encoder almost nothing.
class VoiceProcessor {
public:
    VoiceProcessor();

    /// Both are one `VOICE_FRAME`: what the microphone heard, and what went to the loudspeaker meanwhile.
    Samples process(Samples heard, const Samples& played, const MicrophoneSettings& settings);

    /// Of the last frame, 0 to 100.
    int activityLevel() const { return activityLevel_; }

private:
    void configure(const MicrophoneSettings& settings);
    bool isVoice(const MicrophoneSettings& settings) const;

    std::unique_ptr<SpeexEchoState, decltype(&speex_echo_state_destroy)> echo_;
    std::unique_ptr<SpeexPreprocessState, decltype(&speex_preprocess_state_destroy)> cleaner_;
    int activityLevel_ = 0;
    Seconds sinceVoice_ = 1h;
};

} // namespace velquo
