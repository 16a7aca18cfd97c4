/*
 * Keeps at most one alert and one hand list, creating each on first need and dropping it on
 * removal. An alert still showing is reused for the next request, and the hand list is inserted at
 * index 0 so that it lies below the alert.
 */
#include "view/alert/AlertView.h"

#include "app/device/DeviceInfo.h"
#include "tools/hands/HandUpListPanel.h"
#include "view/alert/Alert.h"

namespace velquo {

void AlertView::createChildren() {
    setMouseEnabled(false);
}

void AlertView::showAlet(const AlertVO& request) {
    if (!alert_)
        alert_ = make<Alert>();
    // The size must be set before openAlert(), which lays the box out within it.
    alert_->setSize(DeviceInfo::stageWidth, DeviceInfo::stageHeight);
    alert_->openAlert(request);
    addChild(alert_);
}

void AlertView::removeAletByName(const QString& name) {
    // A late request to close an earlier alert must not take away its successor.
    if (alert_ && alert_->name() == name)
        removeAlet();
}

void AlertView::removeAlet() {
    // The exchange empties alert_ before removeChild() runs, so the next request builds a fresh
    // alert.
    removeChild(std::exchange(alert_, nullptr));
}

void AlertView::showHandList(const std::vector<std::shared_ptr<UserVO>>& users) {
    if (users.empty())
        return;
    if (!handList_)
        handList_ = addChildAt(make<HandUpListPanel>(), 0);
    handList_->setData(users);
    placeHandList();
}

void AlertView::removeHandList() {
    removeChild(std::exchange(handList_, nullptr));
}

void AlertView::resize() {
    if (alert_)
        alert_->resize();
    if (handList_)
        placeHandList();
}

void AlertView::setSize(double width, double height) {
    VqSprite::setSize(width, height);
    if (alert_)
        alert_->setSize(width, height);
}

void AlertView::placeHandList() {
    handList_->setPosition(180, DeviceInfo::stageHeight - handList_->getHeight());
}

} // namespace velquo
