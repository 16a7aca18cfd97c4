#pragma once

#include "platform/media/sound/Samples.h"

#include <deque>
#include <span>

namespace velquo {

/// Sound on its way from a producer to a consumer.
class SampleQueue {
public:
    std::size_t size() const { return samples_.size(); }
    void push(std::span<const Sample> samples) { samples_.insert(samples_.end(), samples.begin(), samples.end()); }
    /// Removes and returns the oldest `count` samples, or all there are.
    Samples take(std::size_t count);
    void clear() { samples_.clear(); }

private:
    std::deque<Sample> samples_;
};

/// Evens out sound that arrives in fits and starts. It keeps as much in reserve as the arrivals have lately needed,
/// plus the target, and drops the rest, so that a delay which built up in a stall does not last.
class JitterBuffer {
public:
    explicit JitterBuffer(SoundFormat format) : format_(format) {}

    void setTarget(Seconds target);
    void push(std::span<const Sample> samples);
    /// Fewer than `count` samples when it runs dry, and none while it fills up again.
    Samples take(std::size_t count);
    Seconds length() const { return format_.durationOf(queue_.size()); }

private:
    void dropUnusedReserve(std::size_t requested);

    SoundFormat format_;
    Seconds target_{};
    SampleQueue queue_;
    bool isFilling_ = true;
    std::size_t requestedInWindow_ = 0;
    Seconds leastInWindow_ = Seconds::max();
};

} // namespace velquo
