#pragma once

#include <QRectF>

#include <vector>

namespace velquo {

/// The areas that need painting again, kept as a few rectangles that do not overlap.
class Damage {
public:
    void add(QRectF area);
    void add(const Damage& other);

    bool isEmpty() const { return areas_.empty(); }
    auto begin() const { return areas_.begin(); }
    auto end() const { return areas_.end(); }

private:
    std::vector<QRectF> areas_;
};

} // namespace velquo
