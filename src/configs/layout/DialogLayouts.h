/*
 * Hands out the measures of alerts and of the voice-settings dialog, each run through scaled() at
 * the call, with no state kept.
 */
#pragma once

#include "app/device/VqDeviceAssets.h"

#include <QPoint>

namespace velquo {

/// Alerts.
struct VqAlertViewLayout {
    int getBtnFontSize() const { return scaled(16); }
    int getTitleFontSize() const { return scaled(16); }
    int getContentFontSize() const { return scaled(16); }
    QPoint getTileLabelXY() const { return scaled(QPoint{0, 7}); }
    QPoint getTileImageXY() const { return scaled(QPoint{3, 6}); }
    QPoint getBtnsOffsetXY() const { return scaled(QPoint{60, 40}); }
    int getBtnSpace() const { return scaled(30); }
    int getContentWidthOffset() const { return scaled(50); }
    int getContentHeightOffset() const { return scaled(36); }
    int getContentXOffset() const { return scaled(250); }
};

/// The voice-settings dialog and the titles of the vote dialogs.
struct VqSettingSelfViewLayout {
    int getTopHeight() const { return scaled(40); }
    int getCloseBtnWidth() const { return scaled(50); }
    int getClostTextSize() const { return scaled(14); }
    int getTitleTextSize() const { return scaled(20); }
    int getTitleSpace() const { return scaled(10); }
    int getSilderExtend() const { return scaled(15); }
    int getItemSpace() const { return scaled(30); }
    QPoint getItemRecordXY() const { return scaled(QPoint{90, 110}); }
    // Shares its x of 90 with getItemRecordXY and lies 100 below it, so moving one alone breaks
    // the common left edge.
    QPoint getItemNoiseXY() const { return scaled(QPoint{90, 210}); }
    QPoint getBtnResetXY() const { return scaled(QPoint{276, 308}); }
    // The alert layout has getters of the same names with other values: a space of 30 and a font
    // size of 16, against 47 and 14 here.
    int getBtnSpace() const { return scaled(47); }
    int getBtnFontSize() const { return scaled(14); }
    // Two smaller than getBtnFontSize and independent of it: a change there does not reach this
    // size.
    int getNoiseBtnFontSize() const { return scaled(12); }
    QPoint getNoiseNoticeXY() const { return scaled(QPoint{87, 30}); }
};

} // namespace velquo
