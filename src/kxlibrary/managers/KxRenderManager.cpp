/*
 * Collects calls in a queue and drains it on the next frame or stage render event, whichever comes
 * first. That pass removes both listeners.
 */
#include "kxlibrary/managers/KxRenderManager.h"

#include "kxlibrary/core/KxApp.h"
#include "platform/display/Stage.h"
#include "platform/events/EventLoop.h"
#include "platform/time/Frames.h"

#include <algorithm>

namespace velquo {

void KxRenderManager::callLater(const Callback<>& method) {
    if (std::ranges::find(methods_, method) != methods_.end())
        return;
    methods_.push_back(method);
    listen();
}

void KxRenderManager::listen() {
    // Without a stage the method stays queued, but no pass is arranged for it.
    if (const auto stage = KxApp::stage()) {
        addFrameListener({this, &KxRenderManager::onPass});
        stage->addEventListener(NodeEvent::RENDER, this, &KxRenderManager::onPass);
        stage->requestRender();
    }
}

void KxRenderManager::exeCallLater(const Callback<>& method) {
    if (std::erase(methods_, method) > 0)
        method();
}

void KxRenderManager::renderAll() {
    while (!methods_.empty()) {
        const Callback<> method = std::move(methods_.front());
        // Taken out before it runs, so the method can queue itself again; doing so every time
        // would keep this loop going.
        methods_.pop_front();
        guarded(method);
    }
}

void KxRenderManager::onPass() {
    // Listening ends before the calls, so a `callLater` made by one of them can arrange a new
    // pass.
    removeFrameListener({this, &KxRenderManager::onPass});
    if (const auto stage = KxApp::stage())
        stage->removeEventListener(NodeEvent::RENDER, this, &KxRenderManager::onPass);
    renderAll();
}

} // namespace velquo
