#include "app/log/Logger.h"

#include "app/log/Quote.h"
#include "platform/base/Log.h"
#include "platform/time/Clock.h"

namespace velquo {
namespace {

bool consoleRunning = false;

void toConsole(const QString& channel, const QString& text) {
    if (consoleRunning)
        writeLog(concat("<", channel, "> ", text));
}

QString formatTimeStamp(const QDateTime& time) {
    const int offsetMinutes = time.offsetFromUtc() / 60;
    const QTime offset = QTime(0, 0).addSecs(std::abs(offsetMinutes) * 60);
    return concat("[", time.toString("hh:mm:ss"), " GMT", offsetMinutes < 0 ? "-" : "+", offset.toString("hhmm"), "]");
}

/// Made once a second, because the look-up of the time zone costs more than all the rest of a line.
const QString& timeStamp() {
    static qint64 stampedSecond = -1;
    static QString stamp;
    if (const qint64 second = Clock::millisecondsSinceEpoch() / 1000; second != stampedSecond) {
        stampedSecond = second;
        stamp = formatTimeStamp(QDateTime::fromSecsSinceEpoch(second));
    }
    return stamp;
}

} // namespace

void Logger::init() {
    consoleRunning = true;
}

void Logger::stopConsole() {
    consoleRunning = false;
}

void Logger::log(const QString& logStr) {
    // Built at its full size at once: every frame that comes in is logged, and joining the line in steps took a
    // quarter of decoding a chat frame.
    static constexpr QLatin1StringView prefix{"log: "};
    const QString& stamp = timeStamp();
    QString line;
    line.reserve(prefix.size() + stamp.size() + logStr.size());
    line.append(prefix).append(stamp).append(logStr);
    if (consoleRunning)
        toConsole("log", line.sliced(prefix.size()));
    writeLog(line);
}

void Logger::log_fc(const QString& title, const QString& logStr) {
    toConsole(title, logStr);
    log(logStr);
}

void Logger::log_pm(const QString& logStr) {
    toConsole("pemo", logStr);
}

void Logger::log_b(const QString& logStr) {
    toConsole("brel", logStr);
}

void Logger::log_v(const QString& logStr) {
    toConsole("vrq", logStr);
}

void Logger::log_ui(const QString& ui, const QString& logStr) {
    toConsole("ui", concat("[", ui, "]", logStr));
}

void Logger::warn(const QString& logStr, const QString& title) {
    toConsole(title, logStr);
}

void Logger::error(const QString& title, const QString& logStr) {
    toConsole(title, timeStamp() + logStr);
    writeLog("error:" + logStr);
}

void Logger::error_w(const QString& logStr) {
    toConsole("error", logStr);
    writeLog(logStr);
}

QString Logger::quote(const QString& text) {
    return Quote{text}.text();
}

} // namespace velquo
