#pragma once

#include "paint/Brush.h"
#include "platform/events/WorkByTurns.h"
#include "ui/VqSprite.h"

#include <deque>

namespace velquo {

class IDrawLineInput;
class PaintSprite;
class TextField;
struct PaintEvent;
enum class CanvasKind;

/// The canvas of one file. It shows the objects of a page, and lets the own user draw, select, move and restyle them.
class PaintView final : public VqSprite {
public:
    void setpaintPage(int fileId, int page);
    int fileId() const { return fileId_; }
    int filePage() const { return filePage_; }
    void setFilePage(int page) { filePage_ = page; }

    /// Without the draw right a finished drawing is not passed on.
    void setPaintAuth(bool on) { isOn_ = on; }
    bool isOn() const { return isOn_; }

    void changeBursh(Brush brushType, const std::optional<PaintStyleVO>& style);
    /// Applies to the brush and to the selected object.
    void changeStyle(const PaintStyleVO& style);

    /// Draws, redraws or removes objects that were changed elsewhere, in order. Many objects are drawn some at a time
    /// over several turns, each part painted before the next, so that the screen and the finger never wait long; later
    /// changes are drawn after them.
    void paintChangle(std::span<const PaintVO> records);
    /// Skips a record of a type that has no tool.
    void editPaint(const PaintVO& record);
    /// Some of the changes are still to be drawn, or to be painted into the canvas's picture.
    bool isDrawing() const { return !pending_.empty() || isPainting_; }

    /// Removes every object, and gives their records.
    std::vector<PaintVO> clearPaintSprite();
    /// Removes every object, also those still to be drawn.
    void clearPaintData();

    void destroy() override;

protected:
    void createChildren() override;

private:
    CanvasKind kind() const;
    void onDrawComplete(PaintEvent& event);
    void onSpotlightDelete(PaintEvent& event);

    void setIsDrag(bool selecting);
    void onSelectPress(PointerEvent& event);
    void onSelectRelease();
    void onScreenClick(PointerEvent& event);
    void select(const std::shared_ptr<PaintSprite>& display);
    std::shared_ptr<PaintSprite> stillShown(const std::weak_ptr<PaintSprite>& display) const;
    void commitChange(PaintVO record);

    void show(PaintVO record);
    /// Draws the next part of the pending changes, or paints more of what is drawn into the canvas's picture.
    void drawNext();
    void drawPiece();
    void drawRecord(const PaintVO& record);
    void keepTextToLayOut(const PaintVO& record);
    void layOutNextText();
    void showStyleIfSelected(const PaintVO& record);

    int fileId_ = 0;
    int filePage_ = 0;
    bool isOn_ = false;
    bool isDrag_ = false;
    std::shared_ptr<IDrawLineInput> inputTool_;
    std::weak_ptr<PaintSprite> selected_;
    std::weak_ptr<PaintSprite> dragged_;

    std::deque<PaintVO> pending_;
    bool isPainting_ = false; ///< The canvas's picture is still taking in what is drawn.
    /// The texts of the part just drawn, which are laid out in steps of their own before the part is painted: a long
    /// one takes a turn to be read and another for its line to be broken.
    std::deque<std::weak_ptr<TextField>> texts_;
    /// Each turn after the painting of the one before.
    WorkByTurns drawing_{this, &PaintView::drawNext, &PaintView::isDrawing, NextTurn::AfterPainting};
};

} // namespace velquo
