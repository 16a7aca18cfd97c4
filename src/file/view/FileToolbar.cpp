/*
 * Passes the document tab's state on to the fit buttons, and their taps back as events. Access to
 * the buttons goes through `toolBar()`, which hooks this object to their callbacks when it first
 * finds them. Calls made before the buttons exist change at most this object's own state.
 */
#include "file/view/FileToolbar.h"

#include "app/VqViewManager.h"
#include "file/events/DocumentViewEvents.h"
#include "file/view/VqScaleToolBarView.h"

#include <cmath>

namespace velquo {

void FileToolbar::show() {
    hasFile_ = true;
    setShown(true);
}

void FileToolbar::hide() {
    hasFile_ = false;
    setShown(false);
}

void FileToolbar::setShown(bool shown) {
    // Comes first, since `toolBar()` copies this visibility to buttons that it finds for the first
    // time.
    setVisible(shown);
    if (const auto bar = toolBar())
        bar->setVisible(shown);
}

void FileToolbar::selectHScaleBtn(bool inForce) {
    if (const auto bar = toolBar())
        bar->selectHScaleBtn(inForce);
}

void FileToolbar::selectFullBtn(bool inForce) {
    if (const auto bar = toolBar())
        bar->selectFullBtn(inForce);
}

std::shared_ptr<VqScaleToolBarView> FileToolbar::toolBar() {
    // Expired covers both buttons never found and buttons since destroyed, so a rebuilt bar is
    // hooked up again.
    if (const auto bar = VqViewManager::scaleTool.lock(); bar && toolBar_.expired()) {
        toolBar_ = bar;
        bar->onFullBtnClickFun = {this, &FileToolbar::onFitPage};
        bar->onHBtnClickFun = {this, &FileToolbar::onFitWidth};
        bar->setVisible(visible());
    }
    return toolBar_.lock();
}

void FileToolbar::onFitPage() {
    selectFullBtn(true);
    dispatchEvent(FileToolbarEvent{FileToolbarEvent::FULL_BTN_CLICK});
}

void FileToolbar::onFitWidth() {
    selectHScaleBtn(true);
    dispatchEvent(FileToolbarEvent{FileToolbarEvent::HORIZONTAL_BTN_CLICK});
}

void FileScaleSliderPanel::onSliderChange(double position) {
    // The middle position, 0.5, gives 50 + 0.5 * 150 = 125.
    dispatchEvent(FileScalePanelEvent{FileScalePanelEvent::PERCENT_CHANGE, std::round(std::lerp(MIN, MAX, position))});
}

} // namespace velquo
