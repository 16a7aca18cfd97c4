#pragma once

#include "kxlibrary/core/KxSprite.h"

namespace velquo {

/// Stretches a picture to any size and keeps its border: the corners are never scaled, the edges only along their
/// length. Every change renders anew; lock it to render several changes once. Rendering only places the cells, which
/// are drawn from the picture when painted: a tall one costs no more than the part of it that shows.
class KxScale9Bitmap : public KxSprite {
public:
    /// `grid` is the centre cell. A width or height of zero or less makes it symmetric.
    /// Throws `std::invalid_argument` when the grid is empty or reaches beyond the picture.
    KxScale9Bitmap(std::shared_ptr<BitmapData> bitmapData, QRectF grid);

    const std::shared_ptr<BitmapData>& bitmapData() const { return source_; }

    /// The size is a whole number of pixels, and at least 1.
    double width() const override { return size_.width(); }
    double height() const override { return size_.height(); }
    void setWidth(double width) override;
    void setHeight(double height) override;

    double scaleX() const override { return width() / source_->width(); }
    double scaleY() const override { return height() / source_->height(); }
    void setScaleX(double scale) override { setWidth(source_->width() * scale); }
    void setScaleY(double scale) override { setHeight(source_->height() * scale); }

    /// The position is rounded to whole pixels.
    void setX(double x) override;
    void setY(double y) override;

    /// The size of the stretched centre cell.
    double innerWidth() const { return width() - grid_.x() - rightColumn_; }
    double innerHeight() const { return height() - grid_.y() - bottomRow_; }
    void setInnerWidth(double width) { setWidth(width + grid_.x() + rightColumn_); }
    void setInnerHeight(double height) { setHeight(height + grid_.y() + bottomRow_); }

    const QRectF& scale9Grid() const { return grid_; }
    /// The right column and the bottom row keep the sizes that the first grid gave them.
    void setScale9Grid(const QRectF& grid);

    bool showGrid() const { return showGrid_; }
    void setShowGrid(bool shown);

    bool locked() const { return locked_; }
    void setLocked(bool locked);

private:
    void render();
    void drawGridLines();

    std::shared_ptr<BitmapData> source_;
    QRectF grid_;
    double rightColumn_;
    double bottomRow_;
    QSize size_;
    bool showGrid_ = false;
    bool locked_ = false;
};

} // namespace velquo
