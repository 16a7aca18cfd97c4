/*
 * Computes the rectangles of the regions from the stage size and scaled design sizes, and hides or
 * shows regions by rewriting their static coordinates. The top bar's init() must run first, since
 * the other heights are derived from its height, and the left column's must run before the
 * centre's, which reads its width. Nothing is recomputed on its own when the stage changes size.
 */
#include "configs/layout/RegionLayouts.h"

#include "app/device/DeviceInfo.h"
#include "app/device/VqDeviceAssets.h"

namespace velquo {
namespace {

int heightUnderTopBar() {
    return DeviceInfo::stageHeight - VqUITopViewLayout::height;
}

} // namespace

void VqUITopViewLayout::init() {
    place({0, 0, DeviceInfo::stageWidth, scaled(64)});
}

void VqUITopViewLayout::onHideAll() {
    y = -height;
}

QSize VqUITopViewLayout::getFullScreenWh() {
    return scaled(QSize{60, 60});
}

void VqUITopButtonViewlayout::init() {
    place({0, 0, DeviceInfo::stageWidth, VqUITopViewLayout::height});
}

void VqUIMainCenterLayout::init() {
    place({0, VqUITopViewLayout::height, DeviceInfo::stageWidth, heightUnderTopBar()});
}

void VqUIMainCenterLayout::onUlistShow() {
    // The offset itself is the state: with a list 210 wide, x goes from 0 to 210 and back to 0.
    x = x == VqUIUlistLayout::width ? 0 : VqUIUlistLayout::width;
}

void VqUIMainCenterLayout::onHideAll() {
    x = 0;
    y = 0;
}

void VqUILeftViewLayout::init() {
    place({0, 0, scaled(180), heightUnderTopBar()});
    lineHeight = height;
    btnXY = scaled(QPoint{18, 10});
    btnRect = scaled(QSize{55, 55});
}

void VqUILeftViewLayout::onHideAll() {
    x = -width;
}

void VqUIRightViewLayout::init() {
    place({DeviceInfo::stageWidth, 0, scaled(255), heightUnderTopBar()});
}

void VqUIRightViewLayout::onRightHideOrShow() {
    x = isShown() ? DeviceInfo::stageWidth : DeviceInfo::stageWidth - width;
}

void VqUIRightViewLayout::onHideAll() {
    x = DeviceInfo::stageWidth;
}

// Derived from x, not from a flag, so x must be set again whenever stageWidth or width changes.
bool VqUIRightViewLayout::isShown() {
    return x == DeviceInfo::stageWidth - width;
}

void VqUICenterViewLayout::init() {
    // Relative to the main area, hence y 0; a stage 1024 wide and a left column of 180 leave 844.
    place({VqUILeftViewLayout::width, 0, DeviceInfo::stageWidth - VqUILeftViewLayout::width, heightUnderTopBar()});
}

void VqUICenterViewLayout::onHideAll() {
    place({{0, 0}, DeviceInfo::stageSize()});
}

void VqUIUlistLayout::init() {
    const int listWidth = scaled(210);
    place({-listWidth, 0, listWidth, heightUnderTopBar()});
}

} // namespace velquo
