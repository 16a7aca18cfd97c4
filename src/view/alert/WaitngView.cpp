/*
 * Shows a turning ring of dots over a caption, and a veil that carries such a ring in its middle.
 * The dots are drawn once; after that a frame listener rotates their shape until stop(), hide() or
 * destroy() removes it.
 */
#include "view/alert/WaitngView.h"

#include "app/device/VqDeviceAssets.h"
#include "platform/text/TextField.h"
#include "platform/time/Frames.h"

#include <cmath>
#include <numbers>

namespace velquo {

void WaitingRing::constructed() {
    setMouseEnabled(false);
    setMouseChildren(false);
    dots_ = addChild(make<Shape>());
    drawDots();

    caption_ = addChild(make<TextField>());
    caption_->setAutoSize(TextAutoSize::LEFT);
    caption_->setDefaultTextFormat({.size = scaled(TextFormat::DEFAULT_SIZE), .color = 0x666666});
    setSubText();
    // The caption clears the ring: 15 + 3 + 10 puts it 28 units, before scaling, below the centre.
    setTextFiledY(scaled(RING_R + DOT_R + 10));
    start();
}

void WaitingRing::drawDots() {
    for (int dot = 0; dot < DOT_NUM; ++dot) {
        const double angle = 2 * std::numbers::pi * dot / DOT_NUM;
        // Opacity climbs from 1/8 on the first dot to full on the eighth, so the turning is
        // visible.
        dots_->graphics().beginFill(ringColor_, (dot + 1.0) / DOT_NUM);
        dots_->graphics().drawCircle(scaled(RING_R) * std::cos(angle), scaled(RING_R) * std::sin(angle), scaled(DOT_R));
        dots_->graphics().endFill();
    }
}

void WaitingRing::setSubText(const QString& htmlText) {
    caption_->setHtmlText(htmlText);
    // Centred again after each change of text, on a whole pixel: a width of 101 gives -51.
    caption_->setX(std::floor(-caption_->width() / 2));
}

void WaitingRing::setTextFiledY(double y) {
    caption_->setY(y);
}

void WaitingRing::start() {
    addFrameListener({this, &WaitingRing::turn});
}

void WaitingRing::stop() {
    removeFrameListener({this, &WaitingRing::turn});
}

void WaitingRing::show() {
    setVisible(true);
    start();
}

void WaitingRing::hide() {
    setVisible(false);
    stop();
}

void WaitingRing::destroy() {
    stop();
    removeFromParent();
}

void WaitngView::setWH(int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    ring_->setPosition(QPoint(width / 2, height / 2));
    // The veil is translucent, so an old one left in place would show through.
    graphics().clear();
    graphics().beginFill(0xCCCCCC, 0.8);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
}

void WaitngView::destroy() {
    ring_->destroy();
    graphics().clear();
    removeFromParent();
}

} // namespace velquo
