/*
 * Turns a drag of the thumb into a value from 0 to 1, and a value back into a thumb position, both
 * through range(), the distance the thumb can travel. A press starts the drag with a frame
 * listener and a stage release listener; letting go, leaving the stage and destroy() all reach
 * endDrag(), which removes them. The extended slider lays a larger press area over the thumb and
 * moves it in thumbPlaced().
 */
#include "ui/drag/VqSilder.h"

#include "app/log/Logger.h"
#include "kxlibrary/mui/KxUIDrawUtils.h"
#include "platform/display/Stage.h"
#include "platform/time/Frames.h"

namespace velquo {

void VqSilder::skinByClass(std::shared_ptr<VqButton> barSkin, std::shared_ptr<VqImage> topSkin,
                           std::shared_ptr<VqImage> backSkin) {
    const auto track = addChild(std::move(backSkin));
    fill_ = addChild(std::move(topSkin));
    fill_->setMouseEnabled(true);
    thumb_ = addChild(std::move(barSkin));
    thumb_->addEventListener(PointerEvent::PRESS, this, &VqSilder::beginDrag);
    addEventListener(NodeEvent::REMOVED_FROM_STAGE, this, &VqSilder::endDrag);

    // Turned upright, the track's width becomes the slider's height, which length() then reads.
    // The parts stay laid out along x until the rotation below.
    if (vertical_)
        setSize(thumb_->uiHeight(), track->uiWidth());
    else
        setSize(fill_->uiWidth(), thumb_->uiHeight());
    for (const auto& part : {fill_, track})
        part->setY((thumb_->height() - part->height()) * 0.5);
    setValue(0);
    if (vertical_)
        setRotation(270);
}

void VqSilder::setValue(double value) {
    // Phrased as a negated test so that NaN, which fails both comparisons, is refused too.
    if (!thumb_ || !(value >= 0 && value <= 1))
        return;
    value_ = value;
    thumb_->setX(range() * value);
    // With a length of 200 and a thumb of 20, range() is 180, so 0.5 puts the thumb at 90 and ends
    // the fill at 100, under the thumb's middle.
    fill_->setUiWidth(thumb_->x() + thumbLength() * 0.5);
    thumbPlaced();
}

void VqSilder::destroy() {
    endDrag();
    VqSprite::destroy();
}

void VqSilder::beginDrag() {
    if (!stage())
        return;
    thumb_->startDrag(QRectF(0, thumb_->y(), std::max(0, length() - thumb_->uiWidth()), 0));
    addFrameListener({this, &VqSilder::onDragFrame});
    stage()->addEventListener(PointerEvent::RELEASE, this, &VqSilder::onRelease);
}

void VqSilder::onDragFrame() {
    if (thumb_->x() <= 1)
        thumb_->setX(0);
    fill_->setUiWidth(thumb_->x() + thumb_->uiWidth() * 0.5);
    Logger::log_ui("VqSilder", concat("滑块的位置X：", thumb_->x(), "滑块的位置Y：", thumb_->y()));
}

void VqSilder::onRelease() {
    endDrag();
    const int x = toInt32(thumb_->x());
    const int position = x <= 1 ? 0 : std::min(x, range());
    fill_->setUiWidth(position + thumb_->uiWidth());
    thumbPlaced();

    const double value = range() > 0 ? static_cast<double>(position) / range() : 0;
    // The new value is stored before the callback runs, so currentValue() already agrees with what
    // is reported.
    if (std::exchange(value_, value) != value)
        onChangeFunc(value);
}

void VqSilder::endDrag() {
    removeFrameListener({this, &VqSilder::onDragFrame});
    if (thumb_)
        thumb_->stopDrag();
    if (stage())
        stage()->removeEventListener(PointerEvent::RELEASE, this, &VqSilder::onRelease);
}

void VqExtendSilder::skinByClass(std::shared_ptr<VqButton> barSkin, std::shared_ptr<VqImage> topSkin,
                                 std::shared_ptr<VqImage> backSkin) {
    VqSilder::skinByClass(std::move(barSkin), std::move(topSkin), std::move(backSkin));
    hitArea_ = addChild(make<VqSprite>());
    KxUIDrawUtils::drawRect(*hitArea_, thumb().uiWidth() + 2 * extend_, thumb().uiHeight() + 2 * extend_, -extend_,
                            -extend_, 0x06F761, 0);
    if (dragging_ == Dragging::ENABLED)
        hitArea_->addEventListener(PointerEvent::PRESS, this, &VqExtendSilder::beginDrag);
    thumbPlaced();
}

void VqExtendSilder::thumbPlaced() {
    // The base class gets here through setValue(0) during skinning, before the area exists.
    if (hitArea_)
        hitArea_->setPosition(thumb().position());
}

} // namespace velquo
