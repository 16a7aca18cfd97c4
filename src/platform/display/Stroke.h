#pragma once

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QTransform>

#include <optional>
#include <span>
#include <vector>

class QPainter;

namespace velquo {

/// Lines drawn with one pen, with round ends and joints.
///
/// They are kept in short runs with bounds of their own, so that painting or hitting a small area of a very long
/// line touches only the runs near it.
class Stroke {
public:
    Stroke(double thickness, QColor color);

    /// Adds a segment and returns the area that it covers.
    QRectF addSegment(QPointF from, QPointF to);

    bool contains(QPointF point) const;
    void paint(QPainter& painter) const;

    /// Each run is a step, and steps from `first` to before `last` are painted on top of those before them, at full
    /// opacity. An opaque pen paints its runs one after another anyway; a translucent one paints them into a layer
    /// that it keeps until the last step blends it in.
    std::size_t stepCount() const;
    void paintSteps(QPainter& painter, std::size_t first, std::size_t last) const;

private:
    struct Run {
        QPolygonF points;
        QRectF bounds;
    };

    /// Translucent runs painted opaque, as far as `runs`, until they are blended in as one.
    struct Layer {
        QImage image;
        QRect pixels; ///< Where the image lies on the device.
        QTransform transform;
        std::size_t runs = 0;
    };

    bool isTranslucent(const QPainter& painter) const;
    void paintLayerSteps(QPainter& painter, std::size_t last) const;
    static QRect layerPixels(const QPainter& painter, const QRectF& area);
    static Layer startLayer(const QPainter& painter, const QRectF& area);
    void paintIntoLayer(Layer& layer, std::size_t last, const QRectF& area) const;
    void blendLayer(QPainter& painter, const Layer& layer) const;
    void paintRuns(QPainter& painter, QColor color, const QRectF& area, std::span<const Run> runs) const;
    void paintThroughLayer(QPainter& painter, const QRectF& area) const;
    double radius() const { return std::max(thickness_, 1.0) / 2; }

    double thickness_;
    QColor color_;
    /// Shorter for a thicker pen, whose every joint covers more pixels, so that a run costs about the same to paint.
    qsizetype runPoints_;
    std::vector<Run> runs_;
    QRectF bounds_;
    double length_ = 0; ///< The sum of each segment's width and height.
    /// A translucent pen's runs while it is painted in steps.
    mutable std::optional<Layer> layer_;
};

} // namespace velquo
