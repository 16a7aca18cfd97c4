#pragma once

#include "paint/PaintVO.h"
#include "platform/display/Sprite.h"

namespace velquo {

/// The display of one drawn object, named after its id. Its own `graphics` hold only the selection box.
class PaintSprite final : public Sprite {
public:
    static constexpr double minWidth = 60;
    static constexpr double minHight = 60;

    static std::shared_ptr<PaintSprite> find(const Container& canvas, int paintId);

    const PaintVO& paint() const { return paint_; }
    void setPaint(PaintVO paint);

    /// Where the object's shape is drawn.
    Graphics& drawing() { return layer_->graphics(); }
    /// Shows a picture as the object, unless it has one.
    void showIcon(const std::shared_ptr<Node>& icon);

    /// An object has the size that its record gives it.
    void setWidth(double) override {}
    void setHeight(double) override {}
    void setScaleX(double) override {}

    bool selected() const { return selected_; }
    /// Shows the box and the delete button if `display` is this one, and hides them otherwise.
    void paintVOselect(const PaintSprite* display);
    /// Clears the box, unless the object is selected.
    void unselect();
    void setDeleteBtn(const std::shared_ptr<Node>& button);
    /// Fits the box and the delete button of a selected object to what it shows now.
    void freshBg();

    /// Raises `PaintEvent::DELETE_PAINT_VO` and leaves the canvas.
    void deletePaintVO();
    void destroy();

protected:
    void constructed() override;

private:
    QRectF measureBox() const;
    void drawBg(const QRectF& box);
    void showDeleteBtn(const QRectF& box);
    void removeDeleteBtn();

    PaintVO paint_;
    std::shared_ptr<Shape> layer_;
    std::shared_ptr<Node> icon_;
    std::shared_ptr<Sprite> deleteBtn_; ///< The button's holder, made at the first selection.
    bool selected_ = false;
};

} // namespace velquo
