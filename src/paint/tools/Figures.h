#pragma once

#include "paint/PaintVO.h"
#include "platform/display/Sprite.h"

#include <QLineF>

// How each kind of object looks. Input tools draw these while the finger moves, and output tools from a record.
// A `span` runs from where the finger went down to where it is or went up.

namespace velquo {

class PaintSprite;
class TextField;

/// Which kind of canvas a tool works on.
enum class CanvasKind { WHITEBOARD, DOCUMENT };

/// A filled arrow along its own x axis, with its tail at the origin.
class ArrowBitmap final : public Shape {
public:
    static constexpr double line = 5;    ///< Half the shaft's width, where it meets the head.
    static constexpr double arrow = 12;  ///< Half the head's width.
    static constexpr double arrowW = 20; ///< The head's length.

    void setArrowAlpha(double alpha) { fillAlpha_ = alpha; }
    void setColor(Rgb color) { color_ = color; }
    /// Draws the arrow at this length, in the colour and alpha set before.
    void setWidth(double length) override;

private:
    Rgb color_ = 0;
    double fillAlpha_ = 1;
};

/// The whole distance from one point to another.
int juli(QPointF from, QPointF to);
/// The direction from one point to another, in degrees clockwise.
double jiaodu(QPointF from, QPointF to);

void drawStraightLine(PaintSprite& display, const QLineF& span, const PaintStyleVO& style);
void drawRect(PaintSprite& display, const QLineF& span, const PaintStyleVO& style);
void drawEllipse(PaintSprite& display, const QLineF& span, const PaintStyleVO& style);
void drawArrow(PaintSprite& display, const QLineF& span, const PaintStyleVO& style);
/// Dims everything but the rectangle.
void drawSpotlight(PaintSprite& display, const QLineF& span, const PaintStyleVO& style);
/// Adds a thin black dashed line to the drawing; a solid one when dash or gap is 0.
void drawBrokenLine(PaintSprite& display, const QLineF& line, double dash = 5, double gap = 5);

/// The display's text field, or null for a display of no text.
std::shared_ptr<TextField> textFieldOf(const PaintSprite& display);
/// The display's text field, made if it has none, in the given style.
std::shared_ptr<TextField> styleTextField(PaintSprite& display, const PaintStyleVO& style, CanvasKind canvas);
/// The display that a touch on `target` means: the target itself, or the one whose text it is. Otherwise null.
std::shared_ptr<PaintSprite> displayTouched(Node* target);

} // namespace velquo
