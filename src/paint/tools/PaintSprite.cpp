/*
 * Shows one paint object together with its record, and when selected a green box and a delete
 * button. The id serves as the display's name, by which find() gets it back. The box lies on the
 * sprite's own graphics, apart from its children, so freshBg() can wipe and repaint it alone.
 */
#include "paint/tools/PaintSprite.h"

#include "paint/PaintEvents.h"
#include "platform/display/Geometry.h"

namespace velquo {

std::shared_ptr<PaintSprite> PaintSprite::find(const Container& canvas, int paintId) {
    return canvas.getChildByName<PaintSprite>(QString::number(paintId));
}

void PaintSprite::constructed() {
    layer_ = addChild(make<Shape>());
}

void PaintSprite::setPaint(PaintVO paint) {
    paint_ = std::move(paint);
    setName(QString::number(paint_.paintId));
}

void PaintSprite::showIcon(const std::shared_ptr<Node>& icon) {
    // Only the first icon is taken, so this can be called for each new record.
    if (icon && !icon_)
        icon_ = addChild(icon);
}

void PaintSprite::paintVOselect(const PaintSprite* display) {
    selected_ = display == this;
    freshBg();
}

void PaintSprite::unselect() {
    if (!selected_)
        graphics().clear();
}

void PaintSprite::setDeleteBtn(const std::shared_ptr<Node>& button) {
    // The listener sits on a holder made once, so later calls do not add a second one.
    if (!deleteBtn_) {
        deleteBtn_ = addChild(make<Sprite>());
        deleteBtn_->addEventListener(PointerEvent::CLICK, this, &PaintSprite::deletePaintVO);
    }
    deleteBtn_->addChild(button);
    freshBg();
}

void PaintSprite::freshBg() {
    graphics().clear();
    removeDeleteBtn();
    if (!selected_)
        return;
    const QRectF box = measureBox();
    drawBg(box);
    showDeleteBtn(box);
}

QRectF PaintSprite::measureBox() const {
    QRectF content;
    for (const auto& child : children()) {
        if (child != deleteBtn_)
            content |= child->bounds();
    }
    // Half of what is missing goes on each side: content 20 wide with a minimum of 50 grows by 15
    // left and right.
    return grown(content, std::max(minWidth - content.width(), 0.0) / 2,
                 std::max(minHight - content.height(), 0.0) / 2);
}

void PaintSprite::drawBg(const QRectF& box) {
    const QRectF area = grown(box, 10);
    graphics().beginFill(0x00FF00, 0.2);
    graphics().drawRect(area.x(), area.y(), area.width(), area.height());
}

// The scale is set before the position, which depends on the button's width. For an object at x =
// -30 the button goes no further left than 30, the canvas's edge.
void PaintSprite::showDeleteBtn(const QRectF& box) {
    if (!deleteBtn_ || !parent())
        return;
    // The button keeps its size on the screen, however the canvas is scaled.
    deleteBtn_->setScaleX(1 / parent()->scaleX());
    deleteBtn_->setScaleY(1 / parent()->scaleY());
    // An object pushed past the canvas's top or left edge keeps its button where a finger can reach it.
    deleteBtn_->setPosition(std::max(box.right() - deleteBtn_->width(), -x()), std::max(box.top(), -y()));
    deleteBtn_->setVisible(true);
    addChild(deleteBtn_);
}

/// Hidden rather than taken off, since a button does not survive leaving the stage.
void PaintSprite::removeDeleteBtn() {
    if (deleteBtn_)
        deleteBtn_->setVisible(false);
}

void PaintSprite::deletePaintVO() {
    PaintVO deletion = paint_;
    deletion.cmdType = PaintConst::DELETE;
    // Sent while the object is still on the canvas.
    dispatchEvent(PaintEvent{PaintEvent::DELETE_PAINT_VO, std::move(deletion)});
    destroy();
}

void PaintSprite::destroy() {
    removeFromParent();
    // Letting go of the button makes setDeleteBtn() build a new one if the object is used again.
    removeChild(std::exchange(deleteBtn_, nullptr));
}

} // namespace velquo
