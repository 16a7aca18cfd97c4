#pragma once

#include "platform/display/Sprite.h"

namespace velquo {

/// Plain shapes for masks and hit areas. A transparent shape still takes touches.
struct KxUIDrawUtils {
    static constexpr Rgb DEFAULT_COLOR = 0x001700;
    static constexpr QSize DEFAULT_CORNER{10, 10};

    /// The drawing of a `Shape` or a `Sprite`.
    struct Canvas {
        template <typename Base>
        Canvas(WithGraphics<Base>& node) : graphics(node.graphics()) {}

        Graphics& graphics;
    };

    struct Outline {
        Rgb color;
        int thickness;
        int alpha;
    };

    // Each of these replaces the drawing. An alpha is 0 or 1.

    static void drawRect(Canvas canvas, int width, int height, int x = 0, int y = 0, Rgb color = DEFAULT_COLOR,
                         int alpha = 1);
    static void drawCircle(Canvas canvas, int radius, int x = 0, int y = 0, Rgb color = DEFAULT_COLOR, int alpha = 1);
    static void drawRoundRect(Canvas canvas, int width, int height, int x = 0, int y = 0, Rgb color = DEFAULT_COLOR,
                              int alpha = 1, QSize cornerEllipse = DEFAULT_CORNER);
    static void drawRoundRectWithLineStyle(Canvas canvas, int width, int height, int x = 0, int y = 0,
                                           Rgb color = DEFAULT_COLOR, int alpha = 1, Outline outline = {0x68A0E0, 2, 1},
                                           QSize cornerEllipse = DEFAULT_CORNER);

    /// Adds a dotted line along the x axis to the drawing.
    static void drawDashedLine(Canvas canvas, int length, Rgb lineColor);
};

} // namespace velquo
