#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace velquo {
namespace {

std::mutex logMutex;
LogSink logSink;

/// Control characters (C0, DEL and C1), and the separators that some viewers take for line breaks: the categories
/// Cc, Zl and Zp. Told by value, since asking QChar for the category of every character made decoding a fifth slower.
constexpr bool isControl(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7f && unit <= 0x9f) || unit == 0x2028 || unit == 0x2029;
}

/// Looks at every character, without stopping at the first control, so that the compiler can test many at a time.
bool hasControl(QStringView line) {
    bool found = false;
    for (const QChar character : line)
        found |= isControl(character.unicode());
    return found;
}

/// Lines quote what peers send, and a line break in it must not start a line that seems to be ours.
QString escapedControls(const QString& line) {
    if (!hasControl(line))
        return line;
    QString escaped;
    escaped.reserve(line.size() + 16);
    for (const QChar character : line) {
        if (!isControl(character.unicode()))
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
