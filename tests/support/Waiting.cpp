#include "support/Waiting.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace velquo::test {

void settle() {
    // Bounded, because a live stream never lets the loop run dry.
    constexpr int maxTurns = 100;
    for (int turn = 0; turn < maxTurns && QAbstractEventDispatcher::instance()->processEvents({}); ++turn) {
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    // The condition may depend on another thread or process, which wakes no event loop.
    QTimer poll;
    poll.start(std::chrono::milliseconds(5));
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace velquo::test
