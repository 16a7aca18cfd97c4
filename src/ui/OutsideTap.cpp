/*
 * Listens for clicks on the pop-up's stage and calls back when one lands outside the pop-up.
 */
#include "ui/OutsideTap.h"

#include "kxlibrary/core/KxApp.h"
#include "platform/display/Stage.h"

namespace velquo {

void OutsideTap::watch() {
    watching_ = true;
    KxApp::render().callLater({this, &OutsideTap::listen});
}

void OutsideTap::stopWatching() {
    // A `listen` still waiting in callLater sees this flag and adds no listener after the pop-up
    // has stopped watching.
    watching_ = false;
    if (Stage* stage = popup_.stage())
        stage->removeEventListener(PointerEvent::CLICK, this, &OutsideTap::onStageTapped);
}

void OutsideTap::listen() {
    if (Stage* stage = popup_.stage(); stage && watching_)
        stage->addEventListener(PointerEvent::CLICK, this, &OutsideTap::onStageTapped);
}

void OutsideTap::onStageTapped(const Event& tap) {
    if (!popup_.contains(tap.targetAs<Node>()))
        tapped_();
}

} // namespace velquo
