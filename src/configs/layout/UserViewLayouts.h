/*
 * Supplies sizes and offsets for the user cards, the buttons below them, the user list and the
 * picker of video users. Most are design constants run through scaled() on each call, with no
 * stored state. Three getters also read the static region layouts: the markup and setting buttons
 * hang from the centre's height, and the own icon is centred in the left column. Call those after
 * VqUILayoutManager::init(), and again whenever the regions change, or the positions are stale.
 */
#pragma once

#include "app/device/VqDeviceAssets.h"
#include "configs/layout/RegionLayouts.h"

#include <QPoint>
#include <QSize>

namespace velquo {

/// The teacher's and the student's card, and the marquee line.
struct VqUserUpViewLayout {
    int getTeacherViewY() const { return scaled(38); }
    QPoint getMessageXY() const { return scaled(QPoint{55, 10}); }
    int getMessageFontSize() const { return scaled(12); }
    int getTeacherAndStudetViewSpace() const { return scaled(10); }
    int getStudetViewAndLineSpace() const { return scaled(10); }
    int getStudentViewFontSize() const { return scaled(12); }
    // Shares x 134 with getStudentViewFontXY(), whose y is 2 design units lower, so picture and
    // text start at the same column.
    QPoint getStudentViewFontImageXY() const { return scaled(QPoint{134, 10}); }
    QPoint getTeacherViewDefaultPhotoXY() const { return scaled(QPoint{8, 4}); }
    int getTeacherViewNameFontSize() const { return scaled(12); }
    QPoint getTeacherViewNameXY() const { return scaled(QPoint{13, 8}); }
    QPoint getTeacherSoundBtnXY() const { return scaled(QPoint{12, 127}); }
    QPoint getTeacherVideoBtnXY() const { return scaled(QPoint{126, 123}); }
    int getTeacherViewSoundBarMaskWidth() const { return scaled(15); }
    QSize getMessageMaskWH() const { return scaled(QSize{120, 20}); }
    QPoint getStudentViewFontXY() const { return scaled(QPoint{134, 12}); }
    int getTeacherViewMaxNameWidth() const { return scaled(85); }
};

/// The buttons under the cards, and their tips.
struct VqUserDownViewLayout {
    // Measured up from the bottom of the centre, whose height varies with the stage: at scale 1 a
    // height of 704 gives y 632. In full-screen mode that height is the whole stage, so y grows by
    // the height of the top bar.
    QPoint getMarkupXY() const { return {scaled(35), VqUICenterViewLayout::height - scaled(72)}; }
    // Negative on both axes, so the tip lies up and to the left of its reference point. Only y is
    // scaled; x comes from two fixed values.
    QPoint getMarkupTipXY() const { return {bySizeClass(-34, -66), scaled(-72)}; }
    // Uses the same y as getMarkupXY(), which keeps both buttons on one row; change the 72 in both
    // places.
    QPoint getSettingBtnXY() const { return {scaled(110), VqUICenterViewLayout::height - scaled(72)}; }
    int getDownLabelFontSize() const { return scaled(14); }
    int getDownLabelY() const { return bySizeClass(9, 26); }
    int getDownSettingLabelY() const { return bySizeClass(35, 75); }
    int getCountDownScale() const { return scaled(1); }
    int getDownTipsFontSize() const { return scaled(12); }
    int getDownTipsOffsetX() const { return scaled(2); }
    int getDownTipsOffsetY() const { return scaled(2); }
    int getDownTipsleading() const { return scaled(4); }
    QPoint getDownHandup() const { return scaled(QPoint{35, 170}); }
    int getDownLabelGapFromIconSize() const { return scaled(20); }
};

/// The own card.
struct VqUserSelfViewLayout {
    /// The height of the own card; its width follows the column.
    int getSelfViewWidth() const { return scaled(488); }
    QPoint getSelfViewAudioBtnXY() const { return scaled(QPoint{28, 120}); }
    QPoint getSelfViewVideoBtnXY() const { return scaled(QPoint{28, 180}); }
    QPoint getSelfViewNameXY() const { return scaled(QPoint{0, 90}); }
    int getSelfViewNameFontSize() const { return scaled(18); }
    // Halves what the icon leaves of the column: at scale 1, (180 - 80) / 2 = 50. The 80 must
    // match the width in getSelfViewIconSize(), or the icon sits off centre.
    QPoint getSelfViewIcon() const { return {(VqUILeftViewLayout::width - scaled(80)) / 2, scaled(9)}; }
    QSize getSelfViewIconSize() const { return scaled(QSize{80, 80}); }
    int getSelfViewBtnSpace() const { return scaled(14); }
    int getSelfViewNameWidth() const { return scaled(65); }
};

/// Round head icons.
struct VqUserHeadIconLayout {
    int getHeaderCircleLineWidth() const { return scaled(2); }
};

/// The user list.
struct VqUListViewLayout {
    int getTitleNameFontSize() const { return scaled(18); }
    int getFisrtY() const { return scaled(38); }
    int getLeftSpace() const { return scaled(15); }
    int getLineWidth() const { return scaled(180); }
    int getLineHeight() const { return scaled(1); }
    int getItemTopSpace() const { return scaled(5); }
    int getItemMiddleSpace() const { return scaled(30); }
    QPoint getItemIconPos() const { return scaled(QPoint{10, 10}); }
    QPoint getNamePos() const { return scaled(QPoint{0, 74}); }
    int getNameFontSize() const { return scaled(14); }
    QSize getStudentImageSize() const { return scaled(QSize{60, 60}); }
    QPoint getMobPosition() const { return scaled(QPoint{50, 51}); }
    int getNameLabelW() const { return scaled(100); }
};

/// The picker of video users.
struct VqVListViewLayout {
    int getItemSpace() const { return scaled(20); }
    QPoint getListXY() const { return scaled(QPoint{215, 220}); }
    int getNativeBarButtonRadius() const { return scaled(8); }
    int getNativeBarButtonGap() const { return scaled(20); }
    int getNativeBarTopGap() const { return scaled(10); }
    // With getListXY() as its top left corner, the list reaches x 955 and y 390 at scale 1.
    QSize getListWH() const { return scaled(QSize{740, 170}); }
};

} // namespace velquo
