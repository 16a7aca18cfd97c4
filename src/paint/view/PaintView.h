#pragma once

#include "paint/Brush.h"
#include "ui/VqSprite.h"

namespace velquo {

class IDrawLineInput;
class PaintSprite;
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

    /// Draws, redraws or removes objects that were changed elsewhere, in order.
    void paintChangle(std::span<const PaintVO> records);
    /// Skips a record of a type that has no tool.
    void editPaint(const PaintVO& record);

    /// Removes every object, and gives their records.
    std::vector<PaintVO> clearPaintSprite();
    void clearPaintData() { removeChildren(); }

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

    int fileId_ = 0;
    int filePage_ = 0;
    bool isOn_ = false;
    bool isDrag_ = false;
    std::shared_ptr<IDrawLineInput> inputTool_;
    std::weak_ptr<PaintSprite> selected_;
    std::weak_ptr<PaintSprite> dragged_;
};

} // namespace velquo
