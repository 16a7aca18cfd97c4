#pragma once

#include <QString>

#include <functional>

namespace velquo {

using LogSink = std::function<void(const QString& line)>;

/// Writes one line to the debug output, with line breaks and other control characters as escapes (\n, \r,
/// \u001b), so that no text in it can begin a line of its own. Any thread may call it.
void writeLog(const QString& line);

/// Sends the lines to `sink`, or with an empty one to standard error again. Gives the sink that it replaces.
LogSink setLogSink(LogSink sink);

} // namespace velquo
