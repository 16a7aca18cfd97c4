/*
 * Cuts a picture into nine cells along a grid and lays them out at the current size, with the
 * middle column and row taking up the difference. The setters for size, grid and grid lines store
 * their value and call `render`, which does nothing while the bitmap is locked. `render` combines
 * three row bands with three column bands, each cell getting a rectangle in the result and a
 * matrix from picture to result.
 */
#include "kxlibrary/mui/KxScale9Bitmap.h"

#include "platform/base/Concat.h"

#include <cmath>
#include <stdexcept>

namespace velquo {
namespace {

// A missing width is derived from the left margin: a picture 100 wide with x = 20 gets 100 - 2 *
// 20 = 60, which leaves 20 on the right too.
QRectF checkedGrid(QRectF grid, QSize picture) {
    if (grid.width() <= 0)
        grid.setWidth(picture.width() - 2 * grid.x());
    if (grid.height() <= 0)
        grid.setHeight(picture.height() - 2 * grid.y());

    const auto fail = [](const auto&... words) { throw std::invalid_argument(concat(words...).toStdString()); };
    if (picture.width() < grid.right())
        fail("Grid width exceeds bitmapdata width (", picture.width(), " < left[", grid.x(), "] + width[", grid.width(),
             "])");
    if (picture.height() < grid.bottom())
        fail("Grid height exceeds bitmapdata height (", picture.height(), " < top[", grid.y(), "] + height[",
             grid.height(), "])");
    // Also catches a derived width that came out too small: x = 50 in a picture 100 wide gives 0.
    if (grid.width() <= 0)
        fail("Grid width must be greater than zero (width: ", grid.width(), ")");
    if (grid.height() <= 0)
        fail("Grid height must be greater than zero (height: ", grid.height(), ")");
    return grid;
}

// Rounds to the nearest pixel, so 10.4 gives 10 and 10.5 gives 11; zero and negative lengths end
// up as 1.
int wholePixels(double length) {
    return std::max(1, toInt32(length + 0.5));
}

/// A column or a row of the nine cells: where it lies in the result, and how the picture is mapped to get there.
struct Band {
    double start;
    double length;
    // A picture coordinate p lands at p * scale + offset.
    double scale;
    double offset;
};

// With head 10, centre 20 stretched to 50 and tail 10, the centre gets scale 2.5 and offset 10 -
// 25 = -15, so picture 10 to 30 lands on 10 to 60. The tail is only shifted, by 30.
std::array<Band, 3> bands(double head, double centre, double stretchedCentre, double tail) {
    const double scale = stretchedCentre / centre;
    return {{{0, head, 1, 0},
             {head, stretchedCentre, scale, head - head * scale},
             {head + stretchedCentre, tail, 1, stretchedCentre - centre}}};
}

} // namespace

// The initializers build on each other: the grid is checked against `source_`, and the outer sizes
// come from the checked grid. The picture must not be null.
KxScale9Bitmap::KxScale9Bitmap(std::shared_ptr<BitmapData> bitmapData, QRectF grid)
    : source_(std::move(bitmapData)),
      grid_(checkedGrid(grid, source_->size())),
      rightColumn_(source_->width() - grid_.right()),
      bottomRow_(source_->height() - grid_.bottom()),
      size_(source_->size()) {
    render();
}

void KxScale9Bitmap::setWidth(double width) {
    size_.setWidth(wholePixels(width));
    render();
}

void KxScale9Bitmap::setHeight(double height) {
    size_.setHeight(wholePixels(height));
    render();
}

void KxScale9Bitmap::setX(double x) {
    KxSprite::setX(std::floor(x + 0.5));
}

void KxScale9Bitmap::setY(double y) {
    KxSprite::setY(std::floor(y + 0.5));
}

void KxScale9Bitmap::setScale9Grid(const QRectF& grid) {
    grid_ = grid;
    render();
}

void KxScale9Bitmap::setShowGrid(bool shown) {
    showGrid_ = shown;
    render();
}

void KxScale9Bitmap::setLocked(bool locked) {
    // `locked_` is already updated here, so locking draws nothing and unlocking draws once.
    if (std::exchange(locked_, locked) != locked)
        render();
}

void KxScale9Bitmap::render() {
    if (locked_)
        return;
    std::vector<BitmapCell> cells;
    for (const Band& row : bands(grid_.y(), grid_.height(), innerHeight(), bottomRow_)) {
        for (const Band& column : bands(grid_.x(), grid_.width(), innerWidth(), rightColumn_)) {
            // When the size is smaller than the two borders together, the inner length is negative
            // and the middle cells are left out.
            if (const QRectF cell(column.start, row.start, column.length, row.length); !cell.isEmpty())
                cells.push_back({cell, QTransform(column.scale, 0, 0, row.scale, column.offset, row.offset)});
        }
    }

    graphics().clear();
    graphics().drawBitmapCells(*source_, std::move(cells), {0, 0, width(), height()});
    if (showGrid_)
        drawGridLines();
}

void KxScale9Bitmap::drawGridLines() {
    graphics().lineStyle(1, 0x00FF00);
    for (const double y : {grid_.y(), grid_.y() + innerHeight()}) {
        graphics().moveTo(0, y);
        graphics().lineTo(width(), y);
    }
    for (const double x : {grid_.x(), grid_.x() + innerWidth()}) {
        graphics().moveTo(x, 0);
        graphics().lineTo(x, height());
    }
}

} // namespace velquo
