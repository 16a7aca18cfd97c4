#include "platform/events/EventLoop.h"

#include "platform/base/Log.h"
#include "platform/events/HandedOver.h"

#include <QCoreApplication>

#include <utility>

namespace velquo {
namespace {

ExceptionReporter exceptionReporter;

} // namespace

void post(Callback<> call) {
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, HandedOver([call = std::move(call)] { guarded(call); }),
                                  Qt::QueuedConnection);
}

void guarded(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        const QString what = QString::fromUtf8(exception.what());
        writeLog("exception in a handler: " + what);
        if (exceptionReporter)
            exceptionReporter(what);
    }
}

ExceptionReporter setExceptionReporter(ExceptionReporter reporter) {
    return std::exchange(exceptionReporter, std::move(reporter));
}

} // namespace velquo
