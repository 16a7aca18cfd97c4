/*
 * Draws the figures, both for input tools during a gesture and for output tools from a record.
 * Lines, rectangles, ellipses and the spotlight wipe the display's drawing and paint it anew,
 * while an arrow or a text is a named child that is found again and updated. drawBrokenLine() only
 * adds to the drawing, so its caller has to clear it first. Large text is laid out at a smaller
 * font size and scaled up.
 */
#include "paint/tools/Figures.h"

#include "paint/tools/PaintSprite.h"
#include "platform/base/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "ui/style/VelquoStyle.h"

#include <QtMath>

namespace velquo {
namespace {

// Children are found again by these names, and displayTouched() recognises a text by its name too.
constexpr auto ARROW_NAME = "arrow";
constexpr auto TEXT_NAME = "text_label";

Graphics& freshDrawing(PaintSprite& display) {
    display.drawing().clear();
    return display.drawing();
}

/// Above this font size Qt lays out and paints a text several times slower: it loads each glyph anew from the font.
constexpr int MAX_QUICK_PIXEL_SIZE = 256;

/// How many times larger than it is laid out a text of this size is shown: a whole fraction of the size where one
/// is near, so that the glyphs keep their size.
int enlargementFor(int pixelSize) {
    // Rounded up, so the laid-out size stays within the limit: 600 gives 3, and 256 or less gives
    // 1. The size must be at least 1, or the remainder below would divide by 0.
    const int least = (pixelSize + MAX_QUICK_PIXEL_SIZE - 1) / MAX_QUICK_PIXEL_SIZE;
    for (int factor = least; factor < least + 4; ++factor) {
        if (pixelSize % factor == 0)
            return factor;
    }
    // No factor fits exactly, so the size shrinks a little: 514 is divisible by none of 3 to 6,
    // and is laid out at 171 and shown at 513.
    return least;
}

template <typename T>
std::shared_ptr<T> addNamed(Container& parent, const QString& name) {
    auto child = parent.addChild(make<T>());
    child->setName(name);
    return child;
}

} // namespace

void ArrowBitmap::setWidth(double length) {
    // A length of 50 leaves a shaft of 30 with the tip at 50. Below 20 the shaft is 0 and the head
    // keeps its full length.
    const double shaft = std::max(length, arrowW) - arrowW;
    graphics().clear();
    graphics().beginFill(color_, fillAlpha_);
    for (const QPointF corner :
         {QPointF{shaft, line}, {shaft, arrow}, {shaft + arrowW, 0}, {shaft, -arrow}, {shaft, -line}, {0, 0}})
        graphics().lineTo(corner.x(), corner.y());
}

int juli(QPointF from, QPointF to) {
    return toInt32(QLineF{from, to}.length());
}

double jiaodu(QPointF from, QPointF to) {
    // The y axis points down, so a positive angle turns clockwise: from (0, 0) to (0, 10) is 90.
    // Equal points give 0.
    return qRadiansToDegrees(std::atan2(to.y() - from.y(), to.x() - from.x()));
}

void drawStraightLine(PaintSprite& display, const QLineF& span, const PaintStyleVO& style) {
    Graphics& pen = freshDrawing(display);
    pen.lineStyle(style.thickness, style.color, style.alpha);
    pen.moveTo(span.x1(), span.y1());
    pen.lineTo(span.x2(), span.y2());
}

void drawRect(PaintSprite& display, const QLineF& span, const PaintStyleVO& style) {
    Graphics& pen = freshDrawing(display);
    pen.beginFill(style.color, style.alpha);
    // The sides keep the sign of the drag: from (10, 10) to (4, 2) they are -6 and -8.
    pen.drawRect(span.x1(), span.y1(), span.dx(), span.dy());
}

void drawEllipse(PaintSprite& display, const QLineF& span, const PaintStyleVO& style) {
    Graphics& pen = freshDrawing(display);
    pen.beginFill(style.color, style.alpha);
    pen.drawEllipse(span.x1(), span.y1(), span.dx(), span.dy());
}

void drawArrow(PaintSprite& display, const QLineF& span, const PaintStyleVO& style) {
    auto arrow = display.getChildByName<ArrowBitmap>(ARROW_NAME);
    if (!arrow)
        arrow = addNamed<ArrowBitmap>(display, ARROW_NAME);
    // Alpha and colour must be set before the width, because setWidth() does the painting with
    // them.
    arrow->setArrowAlpha(style.alpha);
    arrow->setColor(style.color);
    arrow->setPosition(span.p1());
    arrow->setWidth(juli(span.p1(), span.p2()));
    arrow->setRotation(jiaodu(span.p1(), span.p2()));
}

void drawSpotlight(PaintSprite& display, const QLineF& span, const PaintStyleVO&) {
    const Stage* stage = display.stage();
    const QSize screen = stage ? stage->size() : QSize{2000, 2000};
    Graphics& pen = freshDrawing(display);
    pen.beginFill(0x00000F, 0.3);
    // The sheet starts one screen up and left and is three screens wide and high: on a screen 1000
    // wide it runs from -1000 to 2000.
    pen.drawRect(-screen.width(), -screen.height(), 3 * screen.width(), 3 * screen.height());
    // Part of the same fill, so the overlap is left out of it and forms the bright opening.
    pen.drawRect(span.x1(), span.y1(), span.dx(), span.dy());
}

void drawBrokenLine(PaintSprite& display, const QLineF& line, double dash, double gap) {
    Graphics& pen = display.drawing();
    const auto segment = [&](QPointF from, QPointF to) {
        pen.moveTo(from.x(), from.y());
        pen.lineTo(to.x(), to.y());
    };
    pen.lineStyle(1, 0x000000);
    // If both were 0, the loop below would never advance.
    if (dash <= 0 || gap <= 0) {
        segment(line.p1(), line.p2());
        return;
    }
    const double length = line.length();
    // With the defaults, a line of 22 gets dashes at 0 to 5 and 10 to 15. A line no longer than
    // the gap gets none, which also keeps a length of 0 out of the divisions.
    for (int count = 0; count * (dash + gap) < length - gap; ++count) {
        const double start = count * (dash + gap);
        segment(line.pointAt(start / length), line.pointAt((start + dash) / length));
    }
}

std::shared_ptr<TextField> textFieldOf(const PaintSprite& display) {
    return display.getChildByName<TextField>(TEXT_NAME);
}

std::shared_ptr<TextField> styleTextField(PaintSprite& display, const PaintStyleVO& style, CanvasKind canvas) {
    auto field = textFieldOf(display);
    if (!field) {
        field = addNamed<TextField>(display, TEXT_NAME);
        field->setAutoSize(TextAutoSize::LEFT);
        field->setMultiline(true);
        field->setBorderColor(0xFF00FF);
    }
    // The whiteboard's units are much finer than a document's.
    const int size = std::max(toInt32(style.thickness * (canvas == CanvasKind::WHITEBOARD ? 3 : 1)), 1);
    // On the whiteboard a thickness of 200 makes a size of 600, laid out at 200 and enlarged 3
    // times.
    const int enlargement = enlargementFor(size);
    const TextFormat format{.font = VelquoStyle::FONT_PAINT_INPUT, .size = size / enlargement, .color = style.color};
    // The default format is for text typed later, the other one for text already there.
    field->setDefaultTextFormat(format);
    field->setTextFormat(format);
    field->setScale(enlargement);
    // The text keeps its place, though its gutter grows with it.
    field->setPosition(-TextField::GUTTER * (enlargement - 1), -TextField::GUTTER * (enlargement - 1));
    field->setAlpha(style.alpha);
    return field;
}

std::shared_ptr<PaintSprite> displayTouched(Node* target) {
    // The touch lands on the field, whose parent is the display. A missing parent ends as null
    // through the cast.
    if (target && target->name() == TEXT_NAME)
        target = target->parent();
    auto* display = dynamic_cast<PaintSprite*>(target);
    return display ? shared(display) : nullptr;
}

} // namespace velquo
