/*
 * Supplies the measurements of the top bar's buttons, tabs, status text and group list. The
 * structs hold no data: a getter works out its value when called, so a view has to ask again after
 * the scale changes. Negative offsets place an item above its reference point.
 */
#pragma once

#include "app/device/VqDeviceAssets.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velquo {

/// The button row of the top bar and the zoom buttons.
struct VqTopBtnViewLayout {
    int getTopBtnSpace() const { return scaled(10); }
    int getTopChatMessageY() const { return scaled(-6); }
    int getTopChatMessageNumSize() const { return scaled(12); }
    int getTopChatMessageNumWidth() const { return scaled(16); }
    // Two separate values instead of one scaled number, as the offset changes sign between size
    // classes.
    int getTopChatMessageNumY() const { return bySizeClass(-3, 1); }
    int getTopScaleBtnSpace() const { return scaled(45); }
    int getTopBoxSpaceY() const { return scaled(3); }
    int getTopScaleBtnSpaceY() const { return scaled(11); }
    // A plain 10 at every size class, unlike the scaled gaps around it.
    int getTopScaleBtnAndBtnSpace() const { return 10; }
    int getScaleNumSize() const { return scaled(16); }
};

/// The strip of centre tabs.
struct VqTopTabLayout {
    int getBtnSpace() const { return scaled(15); }
    int getTabOffsetX() const { return scaled(20); }
    int getTabFontSize() const { return scaled(12); }
};

/// The session status and the group switcher.
struct VqTopStatusLayout {
    int getTopFontSize() const { return scaled(14); }
    int getTopGap() const { return scaled(10); }
    int getGroupListFontSize() const { return scaled(18); }
    int getGroupListItemHeight() const { return scaled(62); }
    QRect getGroupListRect() const { return {scaled(QPoint{13, 5}), scaled(QSize{95, 124})}; }
};

} // namespace velquo
