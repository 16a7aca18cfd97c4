#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace velquo {
namespace {

std::mutex logMutex;
LogSink logSink;

/// Control characters, and the separators that some viewers take for line breaks.
bool isControl(QChar character) {
    const QChar::Category category = character.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

/// Lines quote what peers send, and a line break in it must not start a line that seems to be ours.
QString escapedControls(const QString& line) {
    if (std::ranges::none_of(line, isControl))
        return line;
    QString escaped;
    escaped.reserve(line.size() + 16);
    for (const QChar character : line) {
        if (!isControl(character))
            escaped += character;
        else if (character == u'\n')
            escaped += QLatin1StringView{"\\n"};
        else if (character == u'\r')
            escaped += QLatin1StringView{"\\r"};
        else
            escaped += QString{"\\u%1"}.arg(character.unicode(), 4, 16, QChar{u'0'});
    }
    return escaped;
}

} // namespace

void writeLog(const QString& line) {
    const QString oneLine = escapedControls(line);
    const std::scoped_lock lock(logMutex);
    if (logSink)
        logSink(oneLine);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(oneLine));
}

LogSink setLogSink(LogSink sink) {
    const std::scoped_lock lock(logMutex);
    return std::exchange(logSink, std::move(sink));
}

} // namespace velquo
