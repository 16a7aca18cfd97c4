#pragma once

#include "platform/base/Callback.h"

#include <QString>

namespace velquo {

/// Runs `call` on the application thread in a later turn of the event loop. Any thread may post, but a callback is
/// bound to its owner on the application thread.
void post(Callback<> call);

/// Runs client code on behalf of the event loop: an exception that escapes it is reported, and the client goes on.
void guarded(const std::function<void()>& call);

using ExceptionReporter = std::function<void(const QString& what)>;

/// Hands escaped exceptions to `reporter` as well as to the log. Gives the reporter that it replaces.
ExceptionReporter setExceptionReporter(ExceptionReporter reporter);

} // namespace velquo
