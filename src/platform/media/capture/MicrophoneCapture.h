#pragma once

#include "platform/media/Microphone.h"
#include "platform/media/capture/CaptureChannel.h"
#include "platform/media/sound/Samples.h"

#include <atomic>

namespace velquo {

/// One cleaned `VOICE_FRAME`.
struct CapturedSound {
    Samples samples;
    /// When the frame was complete.
    MediaTime time;
    MicrophoneSettings settings;
};

/// A running microphone. Its thread cleans the sound and sends it to the channel's listeners, frame by frame.
class MicrophoneCapture {
public:
    struct Channel : CaptureChannel<MicrophoneSettings, CapturedSound> {
        std::atomic<int> activityLevel = 0;
    };

    MicrophoneCapture(const Microphone::Description& description, const MicrophoneSettings& settings);

    Channel& channel() { return *channel_; }

private:
    std::shared_ptr<Channel> channel_ = std::make_shared<Channel>();
    std::optional<Worker> worker_;
};

} // namespace velquo
