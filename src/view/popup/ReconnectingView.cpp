/*
 * Draws a rounded note with a caption and a ring that a timer turns. Each showing runs in a fixed
 * order: the caption is fitted, the note is drawn around it, and the resulting width is used to
 * centre it. Hiding stops the timer as well, so nothing turns unseen.
 */
#include "view/popup/ReconnectingView.h"

#include "app/device/VqDeviceAssets.h"
#include "configs/layout/RegionLayouts.h"
#include "platform/display/Sprite.h"
#include "ui/VqLabel.h"

#include <numbers>

namespace velquo {
namespace {

constexpr Rgb PAPER = 0xFFFFFF;
constexpr Rgb LINE = 0xDDE3E9;
constexpr Rgb INK = 0x33475B;
constexpr Rgb SKY = 0x2ABBE4;
constexpr Rgb TEXT = 0x666666;

constexpr int HEIGHT = 36;
constexpr int PADDING = 14;
constexpr int RING_RADIUS = 7;
constexpr int RING_GAP = 10;
constexpr int BELOW_TOP_BAR = 12;
/// A turn in a second, in steps of a frame.
constexpr double STEP_DEGREES = 360.0 / 30;

/// Three quarters of a circle around the origin, in quadratic pieces of an eighth each.
void drawArc(Graphics& graphics, double radius) {
    // Six pieces of 45 degrees make the 270 degrees of the arc.
    constexpr int PIECES = 6;
    constexpr double PIECE = std::numbers::pi / 4;
    // The control point lies where the tangents at both ends of a piece meet, which is further out
    // than the circle: for a radius of 7 it is 7 / cos(22.5°), about 7.58.
    const double reach = radius / std::cos(PIECE / 2);
    graphics.moveTo(radius, 0);
    for (int piece = 0; piece < PIECES; ++piece) {
        const double middle = (piece + 0.5) * PIECE;
        const double end = (piece + 1) * PIECE;
        graphics.curveTo(reach * std::cos(middle), reach * std::sin(middle), radius * std::cos(end),
                         radius * std::sin(end));
    }
}

} // namespace

void ReconnectingView::createChildren() {
    setMouseEnabled(false);
    setMouseChildren(false);
    ring_ = addChild(make<Shape>());
    Graphics& ring = ring_->graphics();
    ring.lineStyle(scaled(2.5), SKY);
    // Drawn around the shape's own origin, so that rotating the shape turns the ring in place.
    drawArc(ring, scaled(RING_RADIUS));
    caption_ = VqLabel::create({}, 0, 0, this, 0, 0, scaled(14), TEXT);
    setVisible(false);
}

void ReconnectingView::show(const QString& caption, double stageWidth) {
    caption_->setText(caption);
    caption_->suitText();
    // Needs the fitted caption, and sets the size that the next line centres by.
    drawNote();
    setPosition(std::round((stageWidth - uiWidth()) / 2), VqUITopViewLayout::height + scaled(BELOW_TOP_BAR));
    setVisible(true);
    turning_.start();
}

void ReconnectingView::hide() {
    turning_.stop();
    setVisible(false);
}

void ReconnectingView::drawNote() {
    const int height = scaled(HEIGHT);
    const int ringLeft = scaled(PADDING);
    // At a scale of 1 the text starts at 14 + 14 + 10 = 38, so a caption 100 wide gives a note of
    // 152.
    const int textLeft = ringLeft + 2 * scaled(RING_RADIUS) + scaled(RING_GAP);
    const int width = textLeft + caption_->uiWidth() + scaled(PADDING);
    setSize(width, height);

    Graphics& note = graphics();
    // The note is redrawn at each showing, and the former outline would otherwise remain.
    note.clear();
    note.beginFill(INK, 0.1);
    note.drawRoundRect(0, 2, width, height, 2 * scaled(8));
    note.endFill();
    note.lineStyle(1, LINE);
    note.beginFill(PAPER);
    // Set in by half a pixel, so that the line of width 1 covers whole pixels.
    note.drawRoundRect(0.5, 0.5, width - 1, height - 1, 2 * scaled(8));
    note.endFill();

    ring_->setPosition(ringLeft + scaled(RING_RADIUS), height / 2.0);
    caption_->setPosition(textLeft, std::round((height - caption_->uiHeight()) / 2.0));
}

void ReconnectingView::turn() {
    // Kept below a full turn: 348 + 12 becomes 0.
    ring_->setRotation(std::fmod(ring_->rotation() + STEP_DEGREES, 360));
}

} // namespace velquo
