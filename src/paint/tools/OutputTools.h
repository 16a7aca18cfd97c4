#pragma once

#include "paint/tools/DrawTool.h"

namespace velquo {

/// Finds, makes or removes the display of a record, and leaves the drawing to a subclass.
class BaseDrawOut : public IDrawLineOutput {
public:
    void setData(const PaintVO& record) override;
    void setStage(Container& canvas) override { canvas_ = &canvas; }
    void setMouseIcon(std::shared_ptr<Node> icon) override { mouseIcon_ = std::move(icon); }
    void setCanvasKind(CanvasKind kind) override { canvasKind_ = kind; }

protected:
    virtual void draw(PaintSprite& display, const PaintVO& record) = 0;

    Container* canvas_ = nullptr;
    std::shared_ptr<Node> mouseIcon_;
    CanvasKind canvasKind_ = CanvasKind::WHITEBOARD;
};

/// Draws a figure that a start and an end point define.
template <void (*Figure)(PaintSprite&, const QLineF&, const PaintStyleVO&)>
class DrawOutSpan final : public BaseDrawOut {
    void draw(PaintSprite& display, const PaintVO& record) override {
        Figure(display, {record.startX, record.startY, record.endX, record.endY}, record.style);
    }
};

using DrawOutStraightLine = DrawOutSpan<drawStraightLine>;
using DrawOutRect = DrawOutSpan<drawRect>;
using DrawOutEllipse = DrawOutSpan<drawEllipse>;
using DrawOutArrow = DrawOutSpan<drawArrow>;
using DrawOutDashedRect = DrawOutSpan<drawSpotlight>;

/// Draws a recorded track.
class DrawOutFreeLine final : public BaseDrawOut {
    void draw(PaintSprite& display, const PaintVO& record) override;
};

/// Ignores a record without text, even a deletion.
class DrawOutText final : public BaseDrawOut {
public:
    void setData(const PaintVO& record) override;

private:
    void draw(PaintSprite& display, const PaintVO& record) override;
};

/// Places the pointer, above everything else.
class DrawOutBaton final : public BaseDrawOut {
    void draw(PaintSprite& display, const PaintVO& record) override;
};

} // namespace velquo
