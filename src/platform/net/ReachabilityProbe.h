#pragma once

#include "platform/net/UrlLoader.h"

namespace velquo {

/// Finds out whether a web address answers.
class ReachabilityProbe : public Object {
public:
    /// Reports once, in a later turn. A refusal by the server is an answer too: the network is there.
    void start(const QString& address, Callback<bool> reported);

private:
    void report(bool reachable);

    UrlLoader loader_;
    Callback<bool> reported_;
};

} // namespace velquo
