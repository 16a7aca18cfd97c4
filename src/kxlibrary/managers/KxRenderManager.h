#pragma once

#include "platform/base/Callback.h"

#include <deque>

namespace velquo {

/// Defers calls until just before the next screen update, and folds repeated requests into one.
class KxRenderManager : public Object {
public:
    /// While `method` is pending a further request does nothing.
    void callLater(const Callback<>& method);
    /// Runs that one call now, if it is pending.
    void exeCallLater(const Callback<>& method);
    /// Runs every pending call now, also those that are queued meanwhile.
    void renderAll();

private:
    void listen();
    void onPass();

    std::deque<Callback<>> methods_;
};

} // namespace velquo
