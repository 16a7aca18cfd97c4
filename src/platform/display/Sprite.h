#pragma once

#include "platform/display/Container.h"
#include "platform/display/Graphics.h"

namespace velquo {

/// Gives a node a vector drawing as its own content.
template <typename Base>
class WithGraphics : public Base {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

protected:
    QRectF contentBounds() const override { return graphics_.bounds(); }
    void paintContent(QPainter& painter) const override { graphics_.paint(painter); }
    std::size_t contentSteps() const override { return graphics_.stepCount(); }
    void paintContentSteps(QPainter& painter, std::size_t first, std::size_t last) const override {
        graphics_.paintSteps(painter, first, last);
    }
    bool hitsContent(QPointF point) const override { return graphics_.contains(point); }
    std::vector<QPainterPath> contentOutlines() const override { return graphics_.outlines(); }

private:
    Graphics graphics_{*this};
};

/// A leaf with a vector drawing. Touches on it go to its parent.
class Shape : public WithGraphics<Node> {};

/// A container with a vector drawing beneath its children.
class Sprite : public WithGraphics<Container> {};

} // namespace velquo
