#include "platform/display/BitmapCells.h"

#include "platform/base/BoundedCache.h"
#include "platform/base/Caches.h"
#include "platform/base/Numbers.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <cmath>
#include <cstring>

namespace velquo {
namespace {

/// How a cell maps the columns of the picture: those of one column share it.
struct ColumnMap {
    int left = 0;
    int width = 0;
    double scale = 1;
    double offset = 0;

    bool operator==(const ColumnMap&) const = default;
};

/// A picture's rows as the cells of one width stretch its columns.
struct StretchKey {
    qint64 picture = 0;
    int width = 0;
    std::vector<ColumnMap> columns;

    bool operator==(const StretchKey&) const = default;
};

size_t qHash(const StretchKey& key, size_t seed = 0) {
    size_t hash = qHashMulti(seed, key.picture, key.width);
    for (const ColumnMap& column : key.columns)
        hash = qHashMulti(hash, column.left, column.width, column.scale, column.offset);
    return hash;
}

/// The list of a chat shows many bubbles of one skin and width: they share their stretched rows.
struct StretchedPictures : BoundedCache<StretchKey, QImage> {
    StretchedPictures() : BoundedCache{2 * 1024 * 1024} {}
};

StretchKey stretchKeyOf(const QImage& pixels, const std::vector<BitmapCell>& cells, int width) {
    StretchKey key{.picture = pixels.cacheKey(), .width = width, .columns = {}};
    QSet<int> lefts;
    for (const BitmapCell& cell : cells) {
        const QRect area = cell.area.toRect();
        if (!lefts.contains(area.left())) {
            lefts.insert(area.left());
            key.columns.push_back({area.left(), area.width(), cell.transform.m11(), cell.transform.dx()});
        }
    }
    return key;
}

QImage stretchColumns(const QImage& pixels, const StretchKey& key) {
    QImage stretched{key.width, pixels.height(), QImage::Format_ARGB32_Premultiplied};
    stretched.fill(Qt::transparent);
    QPainter painter{&stretched};
    for (const ColumnMap& column : key.columns) {
        painter.setClipRect(QRect{column.left, 0, column.width, pixels.height()});
        painter.setTransform(QTransform{column.scale, 0, 0, 1, column.offset, 0});
        painter.drawImage(0, 0, pixels);
        painter.resetTransform();
    }
    return stretched;
}

QImage stretchedColumns(const QImage& pixels, const std::vector<BitmapCell>& cells, int width) {
    auto& pictures = Caches::current().get<StretchedPictures>();
    StretchKey key = stretchKeyOf(pixels, cells, width);
    if (const QImage* known = pictures.find(key))
        return *known;
    QImage stretched = stretchColumns(pixels, key);
    const qsizetype bytes = stretched.sizeInBytes();
    pictures.insert(std::move(key), stretched, bytes);
    return stretched;
}

} // namespace

BitmapCells::BitmapCells(const BitmapData& data, std::vector<BitmapCell> cells, const QRectF& area)
    : area_(drawable(area)) {
    const QRect whole{{}, QSize{toInt32(std::ceil(area_.right())), toInt32(std::ceil(area_.bottom()))}};
    std::erase_if(cells, [&](BitmapCell& cell) {
        cell.area = drawable(cell.area).toRect() & whole;
        return cell.area.isEmpty();
    });
    width_ = whole.width();
    if (!data.disposed())
        place(data.image(), cells, whole.height());
}

// Unsmoothed, a cell maps the columns and the rows of the picture apart; so each row of the whole is a row of the
// picture stretched as its columns are, and Qt's own drawing of both tells which pixel goes where.
void BitmapCells::place(const QImage& pixels, const std::vector<BitmapCell>& cells, int height) {
    stretchedRows_ = stretchedColumns(pixels, cells, width_);
    QImage rowNumbers{pixels.width(), pixels.height(), QImage::Format_ARGB32_Premultiplied};
    for (int row = 0; row < pixels.height(); ++row)
        std::fill_n(reinterpret_cast<QRgb*>(rowNumbers.scanLine(row)), pixels.width(),
                    0xFF000000U | static_cast<quint32>(row));
    QImage placedRows{1, height, QImage::Format_ARGB32_Premultiplied};
    placedRows.fill(Qt::transparent);
    {
        QPainter rows{&placedRows};
        // Cells of one row share its mapping: each is drawn once.
        QSet<int> rowsDrawn;
        for (const BitmapCell& cell : cells) {
            const QTransform& map = cell.transform;
            const QRect area = cell.area.toRect();
            if (!rowsDrawn.contains(area.top())) {
                rowsDrawn.insert(area.top());
                rows.setClipRect(QRect{0, area.top(), 1, area.height()});
                rows.setTransform(QTransform{map.m11(), 0, 0, map.m22(), map.dx() - area.left(), map.dy()});
                rows.drawImage(0, 0, rowNumbers);
                rows.resetTransform();
            }
        }
    }
    sourceRows_.resize(height);
    for (int row = 0; row < height; ++row) {
        const QRgb number = placedRows.pixel(0, row);
        sourceRows_[row] = qAlpha(number) == 0 ? -1 : static_cast<int>(number & 0xFFFFFF);
    }
}

// A bitmap fill with one picture of all cells, of which only the rows that the painted pixels come from are made:
// smoothing reads the neighbours of a pixel, and a few more keep the rows made away from the ends. The fill repeats the
// picture, so the row above the first is the last, and the other way round.
void BitmapCells::paint(QPainter& painter) const {
    if (stretchedRows_.isNull())
        return;
    const int height = static_cast<int>(sourceRows_.size());
    int first = 0, last = height;
    // Placed at half a pixel, the fill is smoothed otherwise for a picture of other rows: that one is made whole.
    const double fraction = std::abs(painter.transform().dy() - std::floor(painter.transform().dy()));
    if (painter.hasClipping() && painter.transform().type() <= QTransform::TxScale && fraction != 0.5) {
        constexpr int NEIGHBOURS = 3;
        const QRectF painted = painter.clipBoundingRect();
        first = std::clamp(toInt32(std::floor(painted.top())) - NEIGHBOURS, 0, height);
        last = std::clamp(toInt32(std::ceil(painted.bottom())) + NEIGHBOURS, first, height);
    }
    std::vector<int> rows;
    if (first > 0 && last == height)
        rows.push_back(0);
    const int top = rows.empty() ? first : first - 1;
    for (int row = first; row < last; ++row)
        rows.push_back(row);
    if (first == 0 && last < height)
        rows.push_back(height - 1);
    if (rows.empty())
        return;

    QImage picture{width_, static_cast<int>(rows.size()), QImage::Format_ARGB32_Premultiplied};
    const auto rowBytes = static_cast<std::size_t>(picture.bytesPerLine());
    for (int index = 0; index < picture.height(); ++index) {
        const int source = sourceRows_[rows[index]];
        if (source < 0)
            std::memset(picture.scanLine(index), 0, rowBytes);
        else
            std::memcpy(picture.scanLine(index), stretchedRows_.constScanLine(source), rowBytes);
    }
    QBrush brush{picture};
    brush.setTransform(QTransform::fromTranslate(0, top));
    QPainterPath outline;
    outline.addRect(area_);
    painter.fillPath(outline, brush);
}

} // namespace velquo
