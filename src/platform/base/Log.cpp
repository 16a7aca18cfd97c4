#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace velquo {
namespace {

std::mutex logMutex;
LogSink logSink;

} // namespace

void writeLog(const QString& line) {
    const std::scoped_lock lock(logMutex);
    if (logSink)
        logSink(line);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

LogSink setLogSink(LogSink sink) {
    const std::scoped_lock lock(logMutex);
    return std::exchange(logSink, std::move(sink));
}

} // namespace velquo
