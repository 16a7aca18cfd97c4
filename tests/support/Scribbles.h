#pragma once

#include <QPolygonF>

#include <cmath>
#include <random>

namespace velquo::test {

/// A line as a hand would draw it: short steps in a slowly turning direction, within `area`.
inline QPolygonF scribble(std::mt19937& random, QSizeF area, int points = 50) {
    std::uniform_real_distribution<double> unit;
    QPointF point{unit(random) * area.width(), unit(random) * area.height()};
    double direction = unit(random) * 6.28;
    QPolygonF line;
    for (int i = 0; i < points; ++i) {
        line.append(point);
        direction += unit(random) - 0.5;
        point = {std::clamp(point.x() + 8 * std::cos(direction), 1.0, area.width() - 1),
                 std::clamp(point.y() + 8 * std::sin(direction), 1.0, area.height() - 1)};
    }
    return line;
}

} // namespace velquo::test
