#include "chat/view/VqChatPopup.h"

#include "kxlibrary/core/KxApp.h"
#include "platform/display/Stage.h"

namespace velquo {

void VqChatPopup::open() {
    setVisible(true);
    // The tap that opens the pop-up has yet to reach the stage.
    KxApp::render().callLater({this, &VqChatPopup::watchStage});
}

void VqChatPopup::hide() {
    setVisible(false);
    if (stage())
        stage()->removeEventListener(PointerEvent::CLICK, this, &VqChatPopup::onStageTapped);
}

void VqChatPopup::watchStage() {
    if (visible() && stage())
        stage()->addEventListener(PointerEvent::CLICK, this, &VqChatPopup::onStageTapped);
}

void VqChatPopup::onStageTapped(const Event& tap) {
    if (!contains(tap.targetAs<Node>()))
        hide();
}

} // namespace velquo
