#pragma once

#include <QRectF>

#include <vector>

namespace velquo {

/// The areas that need painting again, kept as a few rectangles that do not overlap.
class Damage {
public:
    Damage() = default;
    /// Two areas are also taken as one where that paints at most `slack` more: a few more pixels may cost less than
    /// another walk over the tree.
    explicit Damage(double slack) : slack_(slack) {}

    void add(QRectF area);
    void add(const Damage& other);

    bool isEmpty() const { return areas_.empty(); }
    auto begin() const { return areas_.begin(); }
    auto end() const { return areas_.end(); }

private:
    double slack_ = 0;
    std::vector<QRectF> areas_;
};

} // namespace velquo
