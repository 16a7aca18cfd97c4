#pragma once

#include "paint/Brush.h"
#include "paint/tools/BaseDrawIn.h"

namespace velquo {

/// Shows a figure between the press and the finger.
template <PaintToolType Type, void (*Figure)(PaintSprite&, const QLineF&, const PaintStyleVO&)>
class DrawInSpan : public BaseDrawIn {
public:
    DrawInSpan() : BaseDrawIn(Type) {}

protected:
    void onMouseMove(QPointF point) override { Figure(*display_, {start_, point}, style_); }
};

using DrawInRect = DrawInSpan<PaintToolType::RECTANGE, drawRect>;
using DrawInEllipse = DrawInSpan<PaintToolType::CIRCLE, drawEllipse>;
using DrawInArrow = DrawInSpan<PaintToolType::ARROW, drawArrow>;

/// Ends at the first move beyond the drawing bounds.
class DrawInStraightLine final : public DrawInSpan<PaintToolType::LINE, drawStraightLine> {
    void onMouseMove(QPointF point) override;
};

/// Follows the finger, and ends at the first move beyond the drawing bounds.
class DrawInFreeLine final : public BaseDrawIn {
public:
    DrawInFreeLine() : BaseDrawIn(PaintToolType::FREE_DRAW) {}

private:
    void onMouseDown(QPointF point, Node* target) override;
    void onMouseMove(QPointF point) override;
    void describe(PaintVO& record) const override { record.track = track_; }

    std::vector<double> track_;
};

/// Puts the page's one pointer where the finger goes down.
class DrawInBaton final : public BaseDrawIn {
public:
    static constexpr int NAME = BATON_ID;

    DrawInBaton() : BaseDrawIn(PaintToolType::BATON) {}

private:
    void onMouseDown(QPointF point, Node* target) override;
    int newId() const override { return NAME; }
};

/// Drags out the page's one spotlight. While there is one, a press removes it instead.
class DrawInDashedRect final : public BaseDrawIn {
public:
    static constexpr int NAME = SPOTLIGHT_ID;

    DrawInDashedRect() : BaseDrawIn(PaintToolType::FOLLOW_FRAME) {}

private:
    void onMouseDown(QPointF point, Node* target) override;
    void onMouseMove(QPointF point) override;
    void onPressOutside() override;
    int newId() const override { return NAME; }
    bool removeSpotlight();
};

} // namespace velquo
