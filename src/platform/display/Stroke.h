#pragma once

#include <QColor>
#include <QPolygonF>

#include <vector>

class QPainter;

namespace velquo {

/// Lines drawn with one pen, with round ends and joints.
///
/// They are kept in short runs with bounds of their own, so that painting or hitting a small area of a very long
/// line touches only the runs near it.
class Stroke {
public:
    Stroke(double thickness, QColor color) : thickness_(thickness), color_(color) {}

    /// Adds a segment and returns the area that it covers.
    QRectF addSegment(QPointF from, QPointF to);

    bool contains(QPointF point) const;
    void paint(QPainter& painter) const;

private:
    struct Run {
        QPolygonF points;
        QRectF bounds;
    };

    void paintRuns(QPainter& painter, QColor color, const QRectF& area) const;
    void paintThroughLayer(QPainter& painter, const QRectF& area) const;
    double radius() const { return std::max(thickness_, 1.0) / 2; }

    double thickness_;
    QColor color_;
    std::vector<Run> runs_;
};

} // namespace velquo
