/*
 * Brings the canvas in line with incoming records. setData() looks the object up by its id,
 * removes, replaces or makes its display, and has the subclass's draw() paint it. setStage() must
 * come first, since the canvas is used unchecked.
 */
#include "paint/tools/OutputTools.h"

#include "paint/tools/PaintSprite.h"
#include "platform/display/Geometry.h"
#include "platform/text/TextField.h"

namespace velquo {
namespace {

/// Two thousand times across the board. No hand draws that far, and painting much more would stall the client.
constexpr double MAX_TRACK_LENGTH = 4e6;

} // namespace

void BaseDrawOut::setData(const PaintVO& record) {
    auto display = PaintSprite::find(*canvas_, record.paintId);
    const bool deleted = record.cmdType == PaintConst::DELETE;
    // A display of another type is not reused, as its old children would show beside the new
    // figure. The exchange empties `display`, so a fresh one is made below.
    if (display && (deleted || display->paint().paintObjectType != record.paintObjectType))
        std::exchange(display, nullptr)->destroy();
    if (deleted)
        return;

    if (!display)
        display = canvas_->addChild(make<PaintSprite>());
    display->setPaint(record);
    display->setPosition(record.x, record.y);
    draw(*display, record);
    // Comes after draw(), because the selection box is measured from the new content.
    display->freshBg();
}

void DrawOutFreeLine::draw(PaintSprite& display, const PaintVO& record) {
    Graphics& pen = display.drawing();
    pen.clear();
    pen.lineStyle(record.style.thickness, record.style.color, record.style.alpha);
    const auto pointAt = [&](std::size_t index) {
        return drawable(QPointF{record.track[2 * index], record.track[2 * index + 1]});
    };
    double length = 0;
    // Seven numbers make three points and two segments; the odd one is ignored. The segment that
    // crosses the limit is still drawn.
    for (std::size_t index = 1; index < record.track.size() / 2 && length < MAX_TRACK_LENGTH; ++index) {
        const QLineF segment{pointAt(index - 1), pointAt(index)};
        pen.moveTo(segment.x1(), segment.y1());
        pen.lineTo(segment.x2(), segment.y2());
        length += segment.length();
    }
}

void DrawOutText::setData(const PaintVO& record) {
    if (!record.text.isEmpty())
        BaseDrawOut::setData(record);
}

void DrawOutText::draw(PaintSprite& display, const PaintVO& record) {
    styleTextField(display, record.style, canvasKind_)->setText(record.text);
}

void DrawOutBaton::draw(PaintSprite& display, const PaintVO& record) {
    display.showIcon(mouseIcon_);
    display.setRotation(record.rotation);
    // Adding it again moves it to the front.
    canvas_->addChild(shared(&display));
}

} // namespace velquo
