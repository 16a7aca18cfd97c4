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

void KxRenderManager::callAfterRender(const Callback<>& method) {
    // One that already waits for a painting that has come runs once, after it: a step asks for the next one itself.
    if (std::ranges::find(afterRender_, method) != afterRender_.end() ||
        std::ranges::find(afterPainting_, method) != afterPainting_.end())
        return;
    afterRender_.push_back(method);
    if (KxApp::stage())
        listen();
    else
        onPass();
}

void KxRenderManager::listen() {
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
        methods_.pop_front();
        guarded(method);
    }
}

void KxRenderManager::onPass() {
    removeFrameListener({this, &KxRenderManager::onPass});
    if (const auto stage = KxApp::stage())
        stage->removeEventListener(NodeEvent::RENDER, this, &KxRenderManager::onPass);
    renderAll();
    // Posted now, they come after the painting that follows this pass.
    const bool wasRunning = !afterPainting_.empty();
    afterPainting_.insert(afterPainting_.end(), afterRender_.begin(), afterRender_.end());
    afterRender_.clear();
    if (!wasRunning && !afterPainting_.empty())
        post({this, &KxRenderManager::runAfterPainting});
}

void KxRenderManager::runAfterPainting() {
    const Callback<> method = std::move(afterPainting_.front());
    afterPainting_.pop_front();
    guarded(method);
    // Each in a pass of its own, so that works spread over turns never share the allowance of one pass.
    if (!afterPainting_.empty())
        post({this, &KxRenderManager::runAfterPainting});
}

} // namespace velquo
