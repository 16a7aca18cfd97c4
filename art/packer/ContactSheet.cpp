/*
 * Draws the wanted items of packed art as captioned tiles on one sheet. contactSheet() first lets
 * Tiles collect and shrink the images, then arrange() sets each tile's place and returns the
 * height, and only then can the sheet be allocated and painted. The font that measures the
 * captions is also the one that draws them, so the columns leave room for the text.
 */
#include "ContactSheet.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>

namespace velquo::art {
namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int LARGEST_SIDE = 512;
constexpr int GAP = 14;
constexpr int CAPTION_HEIGHT = 16;
constexpr int SAMPLED_FRAMES = 6;

struct Tile {
    QString caption;
    QImage image;
    QPoint place = {};
};

QImage imageOf(const MovieData& movie, int index) {
    return QImage::fromData(movie.images[static_cast<std::size_t>(index)]);
}

// Paints the layers in list order, so later ones cover earlier ones. The image has the size of the
// extent, whose top left corner lands on pixel 0,0.
QImage frameOf(const MovieData& movie, const MovieTimeline& timeline, int frame) {
    QImage image(timeline.extent.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const MovieLayer& layer : timeline.layers) {
        if (!layer.isShownAt(frame))
            continue;
        const LayerPose pose = layer.poseAt(frame);
        // Without the reset, each layer would inherit the transforms of the one before. Qt applies
        // the last transform first: the box is scaled and turned about its own origin, then moved
        // to the pose.
        painter.resetTransform();
        painter.translate(QPointF(pose.x, pose.y) - timeline.extent.topLeft());
        painter.rotate(pose.rotation);
        painter.scale(pose.scaleX, pose.scaleY);
        painter.setOpacity(pose.alpha);
        painter.drawImage(layer.box, imageOf(movie, layer.image));
    }
    return image;
}

/// Gathers the tiles of the wanted items.
struct Tiles {
    const QRegularExpression& wanted;
    std::vector<Tile> list = {};

    bool wants(const QString& path, const QString& name) const { return wanted.match(path + ":" + name).hasMatch(); }

    void add(const QString& name, QImage image) {
        // The caption is made before shrinking, so it states the real size: a 1024×256 image is
        // captioned so but shown at 512×128.
        const QString caption = QString("%1 %2×%3").arg(name).arg(image.width()).arg(image.height());
        if (std::max(image.width(), image.height()) > LARGEST_SIDE)
            image = image.scaled(LARGEST_SIDE, LARGEST_SIDE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        list.push_back({caption, image});
    }

    void addTimeline(const QString& name, const MovieData& movie, const MovieTimeline& timeline) {
        const int samples = std::min(SAMPLED_FRAMES, timeline.frameCount());
        add(name, frameOf(movie, timeline, 1));
        for (int i = 1; i < samples; ++i) {
            // Spreads the samples evenly from the first frame to the last: 31 frames give 1, 7,
            // 13, 19, 25 and 31. A timeline of one frame has one sample, so the loop is skipped
            // and nothing is divided by zero.
            const int frame = 1 + i * (timeline.frameCount() - 1) / (samples - 1);
            add(name, frameOf(movie, timeline, frame));
            // Replaces the name and size, which the first tile of the timeline already shows.
            list.back().caption = QString("#%1").arg(frame);
        }
    }

    void addMovie(const QString& path, const MovieData& movie) {
        for (const auto& [name, index] : movie.pictures) {
            if (wants(path, name))
                add(name, imageOf(movie, index));
        }
        for (const auto& [name, timeline] : movie.clips) {
            if (wants(path, name))
                addTimeline(name, movie, timeline);
        }
        // The main timeline has no name, so the pattern sees the path and a colon with nothing
        // behind it.
        if (!movie.main.layers.empty() && wants(path, {}))
            addTimeline(QFileInfo(path).fileName(), movie, movie.main);
    }
};

/// Places the tiles in rows and gives the height that they need.
int arrange(std::vector<Tile>& tiles, const QFontMetrics& metrics) {
    QPoint next(GAP, GAP);
    int bottom = 0;
    for (Tile& tile : tiles) {
        const int width = std::max(tile.image.width(), metrics.horizontalAdvance(tile.caption));
        // A tile that would cross the right edge starts a new row below the deepest tile so far,
        // since tiles in a row differ in height.
        if (next.x() + width > SHEET_WIDTH)
            next = {GAP, bottom + GAP};
        // The place is the image's corner; the caption gets the strip above it.
        tile.place = next + QPoint(0, CAPTION_HEIGHT);
        bottom = std::max(bottom, tile.place.y() + tile.image.height());
        next.rx() += width + GAP;
    }
    return bottom + GAP;
}

} // namespace

QImage contactSheet(const PackedArt& art, const QRegularExpression& wanted, const QColor& ground) {
    Tiles tiles{wanted};
    for (const auto& [path, movie] : art.movies)
        tiles.addMovie(path, movie);
    for (const auto& [path, file] : art.images) {
        if (tiles.wants(path, {}))
            tiles.add(QFileInfo(path).fileName(), QImage::fromData(file));
    }

    QFont font;
    font.setPixelSize(11);
    QImage sheet(SHEET_WIDTH, arrange(tiles.list, QFontMetrics(font)), QImage::Format_RGB32);
    sheet.fill(ground);
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(ground.lightnessF() < 0.5 ? Qt::white : Qt::black);
    for (const Tile& tile : tiles.list) {
        // Text is drawn from its baseline, which stands 4 pixels above the image.
        painter.drawText(tile.place - QPoint(0, 4), tile.caption);
        // The backing goes down before the image, so it shows only through transparent pixels.
        painter.fillRect(QRect(tile.place, tile.image.size()), ground.darker(108));
        painter.drawImage(tile.place, tile.image);
    }
    return sheet;
}

} // namespace velquo::art
