/*
 * Gives scaled measures for the media player's bar, the whiteboard's tools and the countdown,
 * computed anew at each call.
 */
#pragma once

#include "app/device/VqDeviceAssets.h"

#include <QPoint>

namespace velquo {

/// The media player's bar.
struct VqPlayerBarViewLayout {
    int playBtnX() const { return scaled(24); }
    int timeLineLeftSpace() const { return scaled(20); }
};

/// The whiteboard's pointer and tool bar.
struct VqPaintToolBarLayout {
    // Both parts are negative, so the offset points left and up.
    QPoint getPaintBatonMouseOffset() const { return scaled(QPoint{-5, -50}); }
    int getSpace() const { return scaled(14); }
    int getFirstSpace() const { return scaled(14); }
    int getToolLineHeight() const { return scaled(1); }
    QPoint getPopupShapPoint() const { return scaled(QPoint{0, 310}); }
    QPoint getPopupBlackPoint() const { return scaled(QPoint{0, 594}); }
    QPoint getPopupColorPoint() const { return scaled(QPoint{0, 424}); }
    // Just a y, unlike the three points above, which share an x of 0.
    int getPopupSizeY() const { return scaled(444); }
    int getFullScreenPaintToolBarY() const { return scaled(64); }
};

/// The countdown's minutes and seconds.
struct VqCountDownViewLayout {
    QPoint getFenXY() const { return scaled(QPoint{32, 74}); }
    // Before scaling, this lies 31 to the right of and 38 below getFenXY.
    QPoint getMiaoXY() const { return scaled(QPoint{63, 112}); }
};

} // namespace velquo
