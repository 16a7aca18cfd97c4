/*
 * Draws simple filled shapes and a dotted line straight into the graphics of a node. The filled
 * shapes clear the graphics first, so calling one again replaces the earlier shape, while the
 * dotted line is added to what is there.
 */
#include "kxlibrary/mui/KxUIDrawUtils.h"

namespace velquo {
namespace {

// Does not clear, so that a line style set by the caller still applies to the shape.
void fillRoundRect(Graphics& graphics, const QRect& area, Rgb color, int alpha, QSize corner) {
    graphics.beginFill(color, alpha);
    graphics.drawRoundRect(area.x(), area.y(), area.width(), area.height(), corner.width(), corner.height());
    graphics.endFill();
}

} // namespace

void KxUIDrawUtils::drawRect(Canvas canvas, int width, int height, int x, int y, Rgb color, int alpha) {
    canvas.graphics.clear();
    canvas.graphics.beginFill(color, alpha);
    canvas.graphics.drawRect(x, y, width, height);
    canvas.graphics.endFill();
}

// `x` and `y` are the centre of the circle, not its top left corner.
void KxUIDrawUtils::drawCircle(Canvas canvas, int radius, int x, int y, Rgb color, int alpha) {
    canvas.graphics.clear();
    canvas.graphics.beginFill(color, alpha);
    canvas.graphics.drawCircle(x, y, radius);
    canvas.graphics.endFill();
}

void KxUIDrawUtils::drawRoundRect(Canvas canvas, int width, int height, int x, int y, Rgb color, int alpha,
                                  QSize cornerEllipse) {
    canvas.graphics.clear();
    fillRoundRect(canvas.graphics, {x, y, width, height}, color, alpha, cornerEllipse);
}

void KxUIDrawUtils::drawRoundRectWithLineStyle(Canvas canvas, int width, int height, int x, int y, Rgb color, int alpha,
                                               Outline outline, QSize cornerEllipse) {
    canvas.graphics.clear();
    // Has to stand between the clearing and the shape, as a line style affects what is drawn after
    // it.
    canvas.graphics.lineStyle(outline.thickness, outline.color, outline.alpha);
    fillRoundRect(canvas.graphics, {x, y, width, height}, color, alpha, cornerEllipse);
}

void KxUIDrawUtils::drawDashedLine(Canvas canvas, int length, Rgb lineColor) {
    canvas.graphics.lineStyle(1, lineColor);
    int x = 1;
    // Dashes one pixel long start three pixels apart: a length of 10 gives 1 to 2, 4 to 5 and 7 to
    // 8. The test comes last, so even a length of 0 draws one dash.
    do {
        canvas.graphics.moveTo(x, 0);
        canvas.graphics.lineTo(x + 1, 0);
        x += 3;
    } while (x < length);
}

} // namespace velquo
