#pragma once

#include "platform/base/Callback.h"

#include <QString>

#include <cstdint>

namespace velquo {

/// Runs `call` on the application thread in a later turn of the event loop. Any thread may post, but a callback is
/// bound to its owner on the application thread.
///
/// What the application thread posts runs in the loop's next pass: a pass runs the calls that were posted before it
/// began, in order, and what they post comes in the pass after it. A call posted from another thread comes in a turn of
/// its own.
void post(Callback<> call);
/// Runs `call` as `post` does, but after the pass's other calls, and in a pass of its own among the calls posted so: a
/// pass runs one of them at the most.
void postLast(Callback<> call);

/// Tells the present turn of the application thread from every other: each pass of the loop has a number of its own,
/// and so has the time between two passes, where the input, the sockets and the timers are heard.
[[nodiscard]] std::uint64_t currentTurn();
/// Whether a pass of the loop is running.
[[nodiscard]] bool isInPass();

/// Runs client code on behalf of the event loop: an exception that escapes it is reported, and the client goes on.
void guarded(const std::function<void()>& call);

using ExceptionReporter = std::function<void(const QString& what)>;

/// Hands escaped exceptions to `reporter` as well as to the log. Gives the reporter that it replaces.
ExceptionReporter setExceptionReporter(ExceptionReporter reporter);

} // namespace velquo
