#include "platform/events/OffThread.h"

#include "platform/events/HandedOver.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace velquo {

void runOffThread(std::function<std::function<void()>()> work) {
    // The application waits for its thread pool before it goes, so the worker can always post to it.
    QThreadPool::globalInstance()->start(
        HandedOver([work = std::move(work), application = QCoreApplication::instance()] {
            if (auto report = work())
                QMetaObject::invokeMethod(application, HandedOver(std::move(report)), Qt::QueuedConnection);
        }));
}

} // namespace velquo
