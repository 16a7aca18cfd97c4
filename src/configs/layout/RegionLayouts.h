#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

namespace velquo {

/// The place and size of one region of the classroom screen. Every region has its own set of these values; the
/// region's view reads them when it is built and whenever the layout mode changes.
template <typename Region>
struct RegionLayout {
    static inline int x = 0;
    static inline int y = 0;
    static inline int width = 0;
    static inline int height = 0;

    static QRect rect() { return {x, y, width, height}; }

protected:
    static void place(const QRect& area) { area.getRect(&x, &y, &width, &height); }

private:
    friend Region;
    RegionLayout() = default;
};

/// The top bar, in stage coordinates.
struct VqUITopViewLayout : RegionLayout<VqUITopViewLayout> {
    static constexpr bool background = true;
    static constexpr QRgb backgroundColor = 0xFFFFFF;
    static constexpr QRgb lineColor = 0x2ABBE4;
    static constexpr int lineThickness = 1;

    static void init();
    static void onHideAll();
    /// The square at the right end of the bar that holds the full-screen buttons.
    static QSize getFullScreenWh();
};

/// The row of buttons inside the top bar.
struct VqUITopButtonViewlayout : RegionLayout<VqUITopButtonViewlayout> {
    static constexpr bool background = false;
    static constexpr QRgb backgroundColor = 0x0FF546;

    static void init();
};

/// The main area under the top bar, in stage coordinates. The four regions below are placed inside it.
struct VqUIMainCenterLayout : RegionLayout<VqUIMainCenterLayout> {
    static constexpr bool background = false;
    static constexpr QRgb backgroundColor = 0x00FFFF;

    static void init();
    /// Moves right to uncover the user list, or back.
    static void onUlistShow();
    static void onHideAll();
};

/// The left column: the participant cards, or the tiles of a group room.
struct VqUILeftViewLayout : RegionLayout<VqUILeftViewLayout> {
    static constexpr bool background = true;
    static constexpr QRgb backgroundColor = 0xF8F8F8;
    static constexpr QRgb lineColor = 0xDDDDDD;
    static constexpr int lineWidth = 1;
    static inline int lineHeight = 0;
    /// Place and size of the user-list button.
    static inline QPoint btnXY;
    static inline QSize btnRect;

    static void init();
    static void onHideAll();
};

/// The chat column, parked beyond the right edge until it is shown.
struct VqUIRightViewLayout : RegionLayout<VqUIRightViewLayout> {
    static constexpr bool background = true;
    static constexpr QRgb backgroundColor = 0xFFFFFF;

    static void init();
    static void onRightHideOrShow();
    static void onHideAll();
    static bool isShown();
};

/// The centre: documents, media, whiteboard and face-to-face.
struct VqUICenterViewLayout : RegionLayout<VqUICenterViewLayout> {
    static constexpr bool background = false;
    static constexpr QRgb backgroundColor = 0xFFFFFF;

    static void init();
    static void onHideAll();
};

/// The user list, parked left of the main area; it comes into view when the main area moves right.
struct VqUIUlistLayout : RegionLayout<VqUIUlistLayout> {
    static constexpr bool background = true;
    static constexpr QRgb backgroundColor = 0xFFFFFF;
    static constexpr int lineWidth = 2;

    static void init();
};

} // namespace velquo
