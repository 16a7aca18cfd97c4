#include "platform/events/EventLoop.h"

#include "platform/base/Log.h"
#include "platform/events/HandedOver.h"

#include <QCoreApplication>
#include <QThread>

#include <deque>
#include <utility>

namespace velquo {
namespace {

ExceptionReporter exceptionReporter;

/// The calls that the application thread has posted, and where its loop stands.
struct Passes {
    std::deque<Callback<>> queued;
    /// Those to end a pass, one a pass.
    std::deque<Callback<>> last;
    /// Goes up as a pass begins and as it ends.
    std::uint64_t turn = 0;
    bool isRunning = false;
    bool isAskedFor = false;
    /// Whose event queue carries the passes; its end drops what is still queued.
    const QCoreApplication* application = nullptr;
};

Passes passes;

void runPass();

void askForPass(QCoreApplication& application) {
    if (std::exchange(passes.isAskedFor, true))
        return;
    if (std::exchange(passes.application, &application) != &application)
        qAddPostRoutine([] { passes = {}; });
    QMetaObject::invokeMethod(&application, &runPass, Qt::QueuedConnection);
}

void runPass() {
    passes.isAskedFor = false;
    ++passes.turn;
    passes.isRunning = true;
    std::deque<Callback<>> calls = std::exchange(passes.queued, {});
    if (!passes.last.empty()) {
        calls.push_back(std::move(passes.last.front()));
        passes.last.pop_front();
    }
    for (const Callback<>& call : calls)
        guarded(call);
    passes.isRunning = false;
    ++passes.turn;
    if (!passes.queued.empty() || !passes.last.empty())
        askForPass(*QCoreApplication::instance());
}

void enqueue(Callback<> call, std::deque<Callback<>>& into) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    if (QThread::currentThread() != application->thread()) {
        QMetaObject::invokeMethod(application, HandedOver([call = std::move(call)] { guarded(call); }),
                                  Qt::QueuedConnection);
        return;
    }
    into.push_back(std::move(call));
    // A running pass asks for the next one as it ends.
    if (!passes.isRunning)
        askForPass(*application);
}

} // namespace

void post(Callback<> call) {
    enqueue(std::move(call), passes.queued);
}

void postLast(Callback<> call) {
    enqueue(std::move(call), passes.last);
}

std::uint64_t currentTurn() {
    return passes.turn;
}

bool isInPass() {
    return passes.isRunning;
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
