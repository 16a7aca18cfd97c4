#pragma once

#include "paint/PaintVO.h"
#include "paint/tools/Figures.h"

#include <memory>
#include <optional>

namespace velquo {

class KxUISprite;

/// Follows the finger on a canvas, draws one kind of object, and raises `PaintEvent::DRAWCOMPLETE` on the canvas with
/// the record of each one.
class IDrawLineInput {
public:
    virtual ~IDrawLineInput() = default;

    /// The record of the last finished gesture.
    [[nodiscard]] virtual const std::optional<PaintVO>& getData() const = 0;
    virtual void setStyleVo(const PaintStyleVO& style) = 0;
    [[nodiscard]] virtual PaintStyleVO getStyleVo() const = 0;
    /// Stops listening, and drops what is unfinished, except a text: that is finished by the next press outside the
    /// canvas.
    virtual void remove() = 0;
    /// Starts listening to the canvas, which owns the tool; lines end at the edge of its logical size.
    virtual void setStage(KxUISprite& canvas) = 0;
    /// The picture of the pointer.
    virtual void setMouseIcon(std::shared_ptr<Node> icon) = 0;
    virtual void setCanvasKind(CanvasKind kind) = 0;
    /// Finishes a text that is still being edited.
    virtual void completeHandler() = 0;
};

/// Draws one kind of object from its record.
class IDrawLineOutput {
public:
    virtual ~IDrawLineOutput() = default;

    /// Draws, redraws or removes the record's object.
    virtual void setData(const PaintVO& record) = 0;
    virtual void setStage(Container& canvas) = 0;
    virtual void setMouseIcon(std::shared_ptr<Node> icon) = 0;
    virtual void setCanvasKind(CanvasKind kind) = 0;
};

/// Makes the tools; null for a type of object that has none.
struct DrawTool {
    static std::shared_ptr<IDrawLineInput> getInBrush(PaintToolType type);
    static std::unique_ptr<IDrawLineOutput> getOutBrush(PaintToolType type);
};

} // namespace velquo
