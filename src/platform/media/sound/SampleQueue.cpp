#include "platform/media/sound/SampleQueue.h"

namespace velquo {
namespace {

/// Beyond the target: what is collected before playing starts, and the most that is ever held.
constexpr Seconds START_RESERVE = 30ms;
constexpr Seconds MAX_RESERVE = 600ms;

/// A reserve of more than `TOLERATED_RESERVE` that went unused for a whole window is cut to `KEPT_RESERVE`.
constexpr Seconds WINDOW = 500ms;
constexpr Seconds TOLERATED_RESERVE = 35ms;
constexpr Seconds KEPT_RESERVE = 15ms;

} // namespace

Samples SampleQueue::take(std::size_t count) {
    const auto end = samples_.begin() + static_cast<std::ptrdiff_t>(std::min(count, samples_.size()));
    Samples taken(samples_.begin(), end);
    samples_.erase(samples_.begin(), end);
    return taken;
}

void JitterBuffer::setTarget(Seconds target) {
    isFilling_ = isFilling_ || target > target_;
    target_ = target;
}

void JitterBuffer::push(std::span<const Sample> samples) {
    queue_.push(samples);
    queue_.take(format_.samplesIn(length() - target_ - MAX_RESERVE));
}

Samples JitterBuffer::take(std::size_t count) {
    if (isFilling_ && length() < target_ + START_RESERVE)
        return {};
    isFilling_ = queue_.size() < count;
    Samples samples = queue_.take(count);
    dropUnusedReserve(count);
    return samples;
}

void JitterBuffer::dropUnusedReserve(std::size_t requested) {
    leastInWindow_ = std::min(leastInWindow_, length());
    requestedInWindow_ += requested;
    if (format_.durationOf(requestedInWindow_) < WINDOW)
        return;
    if (const Seconds unused = leastInWindow_ - target_; unused > TOLERATED_RESERVE)
        queue_.take(format_.samplesIn(unused - KEPT_RESERVE));
    requestedInWindow_ = 0;
    leastInWindow_ = Seconds::max();
}

} // namespace velquo
