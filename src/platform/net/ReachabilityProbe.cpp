/*
 * A completed load reports true, and so does a failure with an HTTP status such as 404; a failure
 * with status 0 reports false.
 */
#include "platform/net/ReachabilityProbe.h"

#include <utility>

namespace velquo {

void ReachabilityProbe::start(const QString& address, Callback<bool> reported) {
    reported_ = std::move(reported);
    loader_.load(address, {.completed = {this, [this] { report(true); }},
                           .failed = {this, [this](const LoadError& error) { report(error.status != 0); }}});
}

void ReachabilityProbe::report(bool reachable) {
    // Emptied before the call, so the callback may start another probe.
    std::exchange(reported_, {})(reachable);
}

} // namespace velquo
