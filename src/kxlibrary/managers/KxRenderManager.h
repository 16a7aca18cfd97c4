#pragma once

#include "platform/base/Callback.h"

#include <deque>

namespace velquo {

/// Defers calls until just before the next screen update, and folds repeated requests into one.
class KxRenderManager : public Object {
public:
    /// While `method` is pending a further request does nothing.
    void callLater(const Callback<>& method);
    /// Runs `method` in a turn of its own after the next screen update, so that work spread over turns never shares a
    /// pass of the event loop with the painting of what it did, nor with other such work. While it is pending a
    /// further request does nothing.
    void callAfterRender(const Callback<>& method);
    /// Runs that one call now, if it is pending.
    void exeCallLater(const Callback<>& method);
    /// Runs every pending call now, also those that are queued meanwhile.
    void renderAll();

private:
    void listen();
    void onPass();
    void runAfterPainting();

    std::deque<Callback<>> methods_;
    std::deque<Callback<>> afterRender_;
    /// Those whose painting has come, one to run in each pass.
    std::deque<Callback<>> afterPainting_;
};

} // namespace velquo
