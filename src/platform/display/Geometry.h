#pragma once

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

} // namespace velquo
