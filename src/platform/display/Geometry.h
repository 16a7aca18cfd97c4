#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace velquo {

/// Far beyond any screen, yet small enough for the painter's integer arithmetic.
inline constexpr double MAX_COORDINATE = 1e6;

/// Makes any number fit for drawing: not-a-number gives 0, and the rest is clamped.
inline double drawable(double value) {
    return std::isnan(value) ? 0 : std::clamp(value, -MAX_COORDINATE, MAX_COORDINATE);
}

inline QPointF drawable(QPointF point) {
    return {drawable(point.x()), drawable(point.y())};
}

/// Also turns negative sizes round.
inline QRectF drawable(const QRectF& rect) {
    return QRectF{drawable(rect.topLeft()), QSizeF{drawable(rect.width()), drawable(rect.height())}}.normalized();
}

inline QRectF grown(const QRectF& rect, double dx, double dy) {
    return rect.adjusted(-dx, -dy, dx, dy);
}

inline double surface(const QRectF& rect) {
    return rect.width() * rect.height();
}

inline QRectF grown(const QRectF& rect, double margin) {
    return grown(rect, margin, margin);
}

/// Whether the path goes once round an upright rectangle, its bounds, as a rectangle that was drawn does.
inline bool isUprightRectangle(const QPainterPath& path) {
    const auto point = [&](int index) { return QPointF{path.elementAt(index)}; };
    // Four corners, each once.
    if (path.elementCount() != 5 || point(4) != point(0) || point(2) == point(0) || point(3) == point(1))
        return false;
    const QRectF bounds = path.controlPointRect();
    const auto isCorner = [&](QPointF corner) {
        return (corner.x() == bounds.left() || corner.x() == bounds.right()) &&
               (corner.y() == bounds.top() || corner.y() == bounds.bottom());
    };
    for (int i = 1; i < 5; ++i) {
        const QPointF from = point(i - 1);
        const QPointF to = point(i);
        if (!path.elementAt(i).isLineTo() || !isCorner(to) || from == to || (from.x() != to.x() && from.y() != to.y()))
            return false;
    }
    return true;
}

} // namespace velquo
