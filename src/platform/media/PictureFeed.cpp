/*
 * Queues pictures from a worker thread until they are due and shows the newest due one on the
 * application thread. push() keeps the queue in order of time and posts deliver() unless one is
 * planned; deliver() sets a timer for itself while later pictures remain. The threads share the
 * locked state, and scaling and showing happen outside the lock.
 */
#include "platform/media/PictureFeed.h"

#include "platform/events/EventLoop.h"

#include <QTimer>

namespace velquo {
namespace {

constexpr std::size_t MAX_WAITING = 64;
constexpr QSize MAX_SCALED_SIZE{4096, 4096};

} // namespace

void PictureFeed::push(const AVFrame& frame, MediaTime due) {
    const QSize videoSize(frame.width, frame.height);
    const QSize wanted = state_.lock()->wantedSize;
    // Each side is limited by itself: 5000 by 3000 becomes 4096 by 3000.
    const QImage image = scaler_.toImage(frame, wanted.isEmpty() ? videoSize : wanted.boundedTo(MAX_SCALED_SIZE));
    if (!image.isNull())
        push({image, videoSize}, due);
}

void PictureFeed::push(VideoPicture picture, MediaTime due) {
    const auto state = state_.lock();
    due = std::max<MediaTime>(due, MediaClock::now());
    const bool isDue = due <= MediaClock::now();
    // A picture that is due clears the queue. Otherwise those due at its time or later go: 140
    // pushed onto 100, 140 and 180 leaves 100 and the new 140.
    std::erase_if(state->waiting, [&](const Waiting& earlier) { return isDue || earlier.due >= due; });
    // When the queue is full, the new picture is the one dropped.
    if (state->waiting.size() < MAX_WAITING)
        state->waiting.push_back({std::move(picture), due});
    if (!std::exchange(state->isDeliveryPlanned, true))
        post([self = shared_from_this()] { self->deliver(); });
}

void PictureFeed::deliver() {
    std::optional<VideoPicture> newest;
    {
        const auto state = state_.lock();
        const MediaTime now = MediaClock::now();
        for (; !state->waiting.empty() && state->waiting.front().due <= now; state->waiting.pop_front())
            newest = std::move(state->waiting.front().picture);

        state->isDeliveryPlanned = !state->waiting.empty();
        if (state->isDeliveryPlanned) {
            // Rounded up, since a timer that fires early would find nothing due: 0.4 ms waits 1
            // ms.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(state->waiting.front().due - now);
            // The weak pointer lets the feed be destroyed while the timer is pending.
            QTimer::singleShot(wait, Qt::PreciseTimer, [weakSelf = weak_from_this()] {
                if (const auto self = weakSelf.lock())
                    guarded([&] { self->deliver(); });
            });
        }
    }
    if (newest)
        show_(*newest);
}

} // namespace velquo
