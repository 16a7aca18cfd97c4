#pragma once

#include "platform/media/sound/Samples.h"
#include "platform/media/threads/Broadcast.h"

#include <atomic>

namespace velquo {

class Worker;

/// One voice in the mix.
class MixerInput {
public:
    virtual ~MixerInput() = default;

    /// The next `count` samples in `MIXER_FORMAT`, or fewer. Runs on the loudspeaker's thread.
    virtual Samples pull(std::size_t count) = 0;

    std::atomic<double> volume = 1;
};

/// Adds up all that the application plays. Any thread may use it.
class Mixer {
public:
    static Mixer& instance();

    /// The next `count` samples of the mix.
    Samples mix(std::size_t count);

    std::atomic<double> volume = 1;
    /// How long after mixing a sample is heard.
    std::atomic<Seconds> latency{};
    /// Every block that was mixed; an echo canceller needs it.
    Broadcast<Samples> output;

private:
    friend class MixerLink;

    Locked<std::vector<std::shared_ptr<MixerInput>>> inputs_;
    Locked<std::weak_ptr<Worker>> loudspeaker_;
};

/// Keeps an input in the mix. The loudspeaker is open while any link exists.
class MixerLink {
public:
    explicit MixerLink(std::shared_ptr<MixerInput> input);
    ~MixerLink();
    MixerLink(const MixerLink&) = delete;
    MixerLink& operator=(const MixerLink&) = delete;

private:
    std::shared_ptr<MixerInput> input_;
    std::shared_ptr<Worker> loudspeaker_;
};

} // namespace velquo
