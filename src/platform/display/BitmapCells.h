#pragma once

#include <QImage>
#include <QRectF>
#include <QTransform>

#include <vector>

class QPainter;

namespace velquo {

class BitmapData;

/// A part of a picture: the picture placed by `transform`, shown within `area`.
struct BitmapCell {
    QRectF area;
    QTransform transform;
};

/// Cells of one picture that together cover an area, as a nine-slice stretches its edges and middle, painted as one
/// bitmap fill of a picture of all the cells would paint them, at the cost of only the part that is painted.
///
/// It keeps the rows of the picture as the cells stretch its columns, and for each row of the area the row that shows
/// there.
class BitmapCells {
public:
    /// Uses the pixels as they are now, unsmoothed; cells are cut to the area, and what no cell covers stays clear.
    BitmapCells(const BitmapData& data, std::vector<BitmapCell> cells, const QRectF& area);

    const QRectF& area() const { return area_; }
    void paint(QPainter& painter) const;

private:
    void place(const QImage& pixels, const std::vector<BitmapCell>& cells, int height);

    QRectF area_;
    int width_ = 0;
    /// Each row of the source, stretched as the cells stretch its columns.
    QImage stretchedRows_;
    /// For each row of the whole, the stretched row that shows there; -1 where none does.
    std::vector<int> sourceRows_;
};

} // namespace velquo
