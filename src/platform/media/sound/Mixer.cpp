/*
 * Adds up the linked inputs block by block for a loudspeaker thread that the links own together,
 * while the mixer itself keeps only a weak reference to it.
 */
#include "platform/media/sound/Mixer.h"

#include "platform/media/sound/SoundDevices.h"
#include "platform/media/threads/Worker.h"

namespace velquo {

Mixer& Mixer::instance() {
    static Mixer mixer;
    return mixer;
}

Samples Mixer::mix(std::size_t count) {
    // Only the finished sum is clipped, so loud inputs may still cancel out; an input that gives
    // fewer samples adds silence for the rest.
    std::vector<double> sum(count);
    for (const auto& input : inputs_.get()) {
        const Samples samples = input->pull(count);
        const double gain = input->volume * volume;
        std::transform(samples.begin(), samples.end(), sum.begin(), sum.begin(),
                       [gain](Sample sample, double others) { return others + sample * gain; });
    }
    Samples mixed(count);
    std::ranges::transform(sum, mixed.begin(), clipped);
    output.send(mixed);
    return mixed;
}

MixerLink::MixerLink(std::shared_ptr<MixerInput> input) : input_(std::move(input)) {
    Mixer& mixer = Mixer::instance();
    mixer.inputs_.lock()->push_back(input_);

    // Stays locked until the new worker is stored, so two first links cannot open two
    // loudspeakers.
    const auto running = mixer.loudspeaker_.lock();
    loudspeaker_ = running->lock();
    if (!loudspeaker_) {
        loudspeaker_ = std::make_shared<Worker>("loudspeaker", [&mixer](auto& stop) { playMix(mixer, stop); });
        *running = loudspeaker_;
    }
}

MixerLink::~MixerLink() {
    std::erase(*Mixer::instance().inputs_.lock(), input_);
}

} // namespace velquo
