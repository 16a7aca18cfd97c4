#pragma once

#include "kxlibrary/mui/KxUISprite.h"
#include "paint/tools/DrawTool.h"

namespace velquo {

/// The gesture that the input tools share: a press begins an object, and a release or leaving the canvas finishes it.
/// Points are in the canvas's coordinates.
class BaseDrawIn : public Object, public IDrawLineInput {
public:
    const std::optional<PaintVO>& getData() const override { return data_; }
    void setStyleVo(const PaintStyleVO& style) override { style_ = style; }
    PaintStyleVO getStyleVo() const override { return style_; }
    void remove() override;
    void setStage(KxUISprite& canvas) override;
    void setMouseIcon(std::shared_ptr<Node> icon) override { mouseIcon_ = std::move(icon); }
    void setCanvasKind(CanvasKind kind) override { canvasKind_ = kind; }
    void completeHandler() override {}

protected:
    explicit BaseDrawIn(PaintToolType type) : type_(type) {}

    /// Begins a new object, unless a subclass does something else.
    virtual void onMouseDown(QPointF point, Node* target);
    /// Only while an object is being drawn.
    virtual void onMouseMove(QPointF /*point*/) {}
    virtual void onPressOutside() {}
    /// Announces the object, unless a subclass does something else.
    virtual void upExtendHandler();
    /// Adds to the record what only this kind of object has.
    virtual void describe(PaintVO& /*record*/) const {}
    virtual int newId() const;

    /// Starts a gesture that works on `display`.
    void begin(std::shared_ptr<PaintSprite> display);
    void finish(QPointF point);
    /// Builds the record, and gives it to the display.
    void output(int paintId);
    void announce(PaintVO record);

    /// The first id from `id` upwards that no object on the canvas has, nor can have.
    int unusedId(int id) const;
    bool isStrictlyInside(QPointF point) const;
    /// A page change, a clear or a deletion may take the display away in the middle of a gesture.
    bool isOnCanvas(const PaintSprite* display) const;

    KxUISprite* canvas_ = nullptr;
    std::shared_ptr<PaintSprite> display_;
    PaintStyleVO style_;
    QPoint start_;
    QPoint end_;
    std::shared_ptr<Node> mouseIcon_;
    CanvasKind canvasKind_ = CanvasKind::WHITEBOARD;

private:
    void onStagePress(PointerEvent& event);
    void onStageMove(PointerEvent& event);
    void onStageRelease(PointerEvent& event);

    PaintToolType type_;
    std::weak_ptr<Node> root_;
    bool canDraw_ = false;
    std::optional<PaintVO> data_;
};

/// Cuts both coordinates toward zero.
QPoint wholePoint(QPointF point);

} // namespace velquo
