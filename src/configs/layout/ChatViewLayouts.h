/*
 * Computes positions and sizes for the chat panel and for what plays over the screen. Most base
 * numbers go through scaled(); a few are picked by bySizeClass or returned as they stand. Nothing
 * is stored, so a changed region height takes effect at the next call.
 */
#pragma once

#include "app/device/VqDeviceAssets.h"
#include "configs/layout/FontSizeUtils.h"
#include "configs/layout/RegionLayouts.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velquo {

/// The chat panel, its entries and the smiley panels.
struct VqChatViewLayout {
    int getBgImgX() const { return scaled(-10); }
    // Measured up from the region's lower edge: unscaled, a height of 600 gives a y of 560, and
    // getToolBarY gives 505, which is 55 higher.
    QPoint getInputImgXY() const { return {scaled(13), VqUICenterViewLayout::height - scaled(40)}; }
    int getInputBtnGap() const { return scaled(7); }
    int getInputBtnFontSize() const { return scaled(12); }
    int getInputFontSize() const { return scaled(12); }
    int getToolBarY() const { return VqUICenterViewLayout::height - scaled(95); }
    QPoint getChatOutputBoxXY() const { return scaled(QPoint{25, 10}); }
    int getChatOutputHeadOffsetY() const { return scaled(10); }
    int getChatOutputBoxSpace() const { return scaled(35); }
    int getChatOutBoxWidth() const { return scaled(128); }
    int getChatOutBoxItemButtomSpace() const { return scaled(12); }
    int getChatOutBoxItemHeadIconOffsetY() const { return scaled(5); }
    // The own message's value depends on the size class, 10 or 3; another's is 3 in both. None
    // goes through scaled().
    int getChatOutBoxItemInputImgOffsetX(bool isMySelf) const { return isMySelf ? bySizeClass(10, 3) : 3; }
    int getChatOutBoxItemCircleImgOffsetX() const { return 2; }
    int getChatOutBoxItemNameTextOffsetY() const { return scaled(5); }
    int getChatOutBoxItemTextOffsetX(bool isMySelf) const { return isMySelf ? bySizeClass(13, 18) : 18; }
    int getChatOutBoxItemTextFontSize() const { return scaled(12); }
    // Built from a position and a size, not two corners: unscaled, it starts at 15, 15 and is 180
    // wide and 5 high.
    QRect getChatOutBoxItemBackScale9() const { return {scaled(QPoint{15, 15}), scaled(QSize{180, 5})}; }
    int getChatToolBarPopupItemOffsetY() const { return scaled(2); }
    int getChatAnimatedTextWidth() const { return scaled(124); }
    int getMagicPageItemWidth() const { return scaled(118); }
    int getMagicPageItemHeight() const { return scaled(100); }
    int getMagicPageItemMargin() const { return scaled(10); }
    int getSmilePageItemWidth() const { return scaled(28); }
    int getSmilePageItemHeight() const { return scaled(28); }
    int getSmilePageItemWidthSpace() const { return scaled(20); }
    int getSmilePageItemHeightSpace() const { return scaled(26); }
    /// Chat markup with its font size fitted to the size class.
    QString getChatItemSize(const QString& markup) const {
        // Size class 1 keeps the markup as it came; otherwise size='12' becomes size='24'.
        return bySizeClass(markup, FontSizeUtils::getFontSize(markup));
    }
    int getChatMaskItemBgW() const { return scaled(230); }
    int getChatMaskItemBgH() const { return scaled(45); }
    int getChatMaskItemBgX() const { return scaled(-35); }
    int getChatMaskItemLabelW() const { return scaled(220); }
    // Together with the background's numbers this leaves 5 on both sides: unscaled, the background
    // runs from -35 to 195 and the label from -30 to 190.
    int getChatMaskItemLabelX() const { return scaled(-30); }
    int getChatMaskItemLabelY() const { return scaled(5); }
    QPoint getInputGap() const { return scaled(QPoint{2, 2}); }
};

/// What plays over the screen: magic smileys, balloons and the roll call.
struct VqAnimateViewLayout {
    double getMagicScale() const { return scaled(1.5); }
    int getMagicOffset() const { return scaled(150); }
    int getBalloonMaxX() const { return scaled(400); }
    int getBalloonMinX() const { return scaled(270); }
    int getBalloonY() const { return scaled(120); }
    QPoint getBalloonTextXY() const { return scaled(QPoint{22, 96}); }
    int getRandomScale() const { return scaled(1); }
    QSize getRandomIconWH() const { return scaled(QSize{90, 90}); }
    QPoint getRandomMc() const { return scaled(QPoint{520, 420}); }
    // The icon's centre falls on getRandomMc: 475 + 45 = 520 and 375 + 45 = 420. A change of
    // getRandomIconWH must move this point too to keep it there.
    QPoint getRandomIconXY() const { return scaled(QPoint{475, 375}); }
    QPoint getRandomIconFlyXY() const { return scaled(QPoint{45, 315}); }
    int getRandomIconFlyHeight() const { return scaled(70); }
    int getRandomIconFontSize() const { return scaled(18); }
};

} // namespace velquo
