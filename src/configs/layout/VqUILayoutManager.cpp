/*
 * Runs the region layouts in dependency order and keeps the chat column and the user list from
 * being opened together, by running init() on one region before toggling the other.
 */
#include "configs/layout/VqUILayoutManager.h"

namespace velquo {

void VqUILayoutManager::init() {
    // The others read the top bar's height, and the centre the left column's width.
    VqUITopViewLayout::init();
    VqUILeftViewLayout::init();
    VqUIRightViewLayout::init();
    VqUICenterViewLayout::init();
    VqUIUlistLayout::init();
    VqUIMainCenterLayout::init();
    VqUITopButtonViewlayout::init();
}

void VqUILayoutManager::reset() {
    init();
    status = NORMAL;
    isFullScreen = false;
}

void VqUILayoutManager::onRightHideOrShow() {
    // Puts x back to 0, which slides the user list out of view.
    VqUIMainCenterLayout::init();
    VqUIRightViewLayout::onRightHideOrShow();
}

void VqUILayoutManager::onUlistShow() {
    VqUIRightViewLayout::init();
    VqUIMainCenterLayout::onUlistShow();
}

void VqUILayoutManager::onHideAll() {
    VqUITopViewLayout::onHideAll();
    VqUILeftViewLayout::onHideAll();
    VqUIRightViewLayout::onHideAll();
    // Moving the main area to x 0 hides the user list too, so that list needs no call of its own.
    VqUIMainCenterLayout::onHideAll();
    VqUICenterViewLayout::onHideAll();
}

} // namespace velquo
