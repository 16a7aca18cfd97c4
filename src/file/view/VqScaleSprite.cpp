/*
 * Lets one finger drag a content layer and a pinch scale it, with the percentage shown on top
 * meanwhile. Zoom gestures only multiply into `pendingFactor_`. A frame listener, present from the
 * first gesture until the pinch falls quiet, applies the product in steps and centres the content
 * again. `zooming_` keeps the two movements apart: while it is set no pan can start, and a gesture
 * ends a pan that is under way.
 */
#include "file/view/VqScaleSprite.h"

#include "app/log/Logger.h"
#include "configs/layout/VqUILayoutManager.h"
#include "platform/display/Stage.h"
#include "platform/time/Frames.h"
#include "ui/Centring.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"

#include <algorithm>
#include <cmath>

namespace velquo {
namespace {

constexpr int FRAMES_PER_STEP = 2;
constexpr int IDLE_FRAMES_TO_END = 5;

int centredOffset(double area, double content) {
    // Content larger than the area gives a negative offset, and the shift rounds down: 100 - 105 =
    // -5 becomes -3, while 105 - 100 = 5 becomes 2.
    return toInt32(area - content) >> 1;
}

} // namespace

void VqScaleNumView::createChildren() {
    const auto ground = VqImage::create("a_3_1", this);
    label_ = VqLabel::create("100%", 0, 0, this, 0, 0, VqUILayoutManager::topBtnView.getScaleNumSize(), 0xFFFFFF);
    label_->suitText();
    label_->setUiWidth(ground->uiWidth());
    label_->setY(centredIn(ground->uiHeight(), label_->uiHeight()));
    setSize(ground->uiWidth(), ground->uiHeight());
    // The number lies above the content and must not catch the touches meant for it.
    setMouseEnabled(false);
    setMouseChildren(false);
}

void VqScaleNumView::setScaleText(double scale) {
    label_->setText(concat(toInt32(scale * 100), "%"));
}

const QString& VqScaleNumView::text() const {
    return label_->text();
}

void VqScaleSprite::createChildren() {
    content_ = addChild(make<Sprite>());
    content_->addEventListener(PointerEvent::PRESS, this, &VqScaleSprite::startPan);
    content_->addEventListener(GestureEvent::ZOOM, this, &VqScaleSprite::onZoomGesture);
    overlay_ = addChild(make<VqScaleNumView>());
    overlay_->setVisible(false);
}

void VqScaleSprite::setSize(double width, double height) {
    VqSprite::setSize(width, height);
    rect_.setSize({width, height});
    // Centres only the number; the content stays where it is until `contentCenter` is called.
    overlay_->setPosition((width - overlay_->uiWidth()) / 2, (height - overlay_->uiHeight()) / 2);
}

void VqScaleSprite::setContentScale(double scale) {
    if (std::isnan(scale))
        Logger::error("VqScaleSprite", "the content's scale is not a number");
    // A NaN would outlast every later pinch, since NaN times a factor stays NaN.
    content_->setScale(std::isnan(scale) ? 1 : scale);
}

void VqScaleSprite::contentCenter(double contentW, double contentH) {
    contentSize_ = {contentW, contentH};
    contentXY(centredOffset(rect_.width(), contentW * content_->scaleX()),
              centredOffset(rect_.height(), contentH * content_->scaleY()));
}

void VqScaleSprite::startPan() {
    if (!canDrag_ || zooming_ || !stage())
        return;
    content_->startDrag();
    // Heard on the stage, so that lifting the finger outside the content ends the drag too.
    stage()->addEventListener(PointerEvent::RELEASE, this, &VqScaleSprite::endPan);
}

void VqScaleSprite::endPan() {
    content_->stopDrag();
    if (Stage* root = stage())
        root->removeEventListener(PointerEvent::RELEASE, this, &VqScaleSprite::endPan);
}

void VqScaleSprite::onZoomGesture(const GestureEvent& gesture) {
    // Gestures between two steps combine by multiplication: 1.1 and then 1.2 leave 1.32.
    pendingFactor_ = pendingFactor_.value_or(1) * std::max(gesture.scaleX, gesture.scaleY);
    endPan();
    // Only the first gesture of a pinch gets past this, so the frame listener is added once.
    if (std::exchange(zooming_, true))
        return;
    overlay_->setScaleText(content_->scaleX());
    overlay_->setVisible(true);
    addFrameListener({this, &VqScaleSprite::onZoomFrame});
}

void VqScaleSprite::onZoomFrame() {
    ++framesSinceStep_;
    // With steady gestures a step comes on every second frame. The second condition matters at
    // count 5, which is odd: without it the zoom would end with a factor still waiting.
    if (pendingFactor_ && (framesSinceStep_ % FRAMES_PER_STEP == 0 || framesSinceStep_ >= IDLE_FRAMES_TO_END))
        applyZoom(*std::exchange(pendingFactor_, std::nullopt));
    else if (framesSinceStep_ >= IDLE_FRAMES_TO_END)
        endZoom();
}

void VqScaleSprite::applyZoom(double factor) {
    framesSinceStep_ = 0;
    // At a scale of 1.5 a factor of 1.6 gives 2.4, which is held to 2.
    content_->setScale(std::clamp(content_->scaleX() * factor, MIN_SCALE, MAX_SCALE));
    overlay_->setScaleText(content_->scaleX());
    contentCenter(contentSize_.width(), contentSize_.height());
}

void VqScaleSprite::endZoom() {
    zooming_ = false;
    framesSinceStep_ = 0;
    overlay_->setVisible(false);
    removeFrameListener({this, &VqScaleSprite::onZoomFrame});
}

void VqScaleSprite::destroy() {
    endPan();
    endZoom();
    VqSprite::destroy();
}

} // namespace velquo
