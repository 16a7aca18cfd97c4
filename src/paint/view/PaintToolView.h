#pragma once

#include "paint/Brush.h"
#include "ui/VqSprite.h"

#include <map>

namespace velquo {

class PaintBar;
class PaintColorAndLineBar;
class PaintDockBar;
class PaintDrawBar;
struct PaintSteps;

/// The controls over a canvas: the tool bar, the colour-and-size bar and the dock. It raises `PaintViewEvent`s.
class PaintToolView final : public VqSprite {
public:
    /// The own user's draw right.
    bool isOn = false;
    Brush brushType = Brush::UNKNOW_TYPE;
    /// What colour and size picks change: the brush's own style, or a copy of the selected object's. May be null.
    std::shared_ptr<PaintStyleVO> selectStyleVo;

    /// Whether the node is a tool panel or lies inside one.
    static bool checkTarget(const Node* target);

    void setpaintPage(int fileId, int page);
    int fileId() const { return fileId_; }
    int filePage() const { return filePage_; }
    void setFilePage(int page) { filePage_ = page; }

    /// Shows the panel with the pencil chosen, or hides it and cancels the brush.
    void setPaintAuth(bool on);
    void cancelBrush() { chooseBrush(NO_BRUSH); }

    /// Each brush keeps the style last chosen for it. Null for those that draw nothing.
    std::shared_ptr<PaintStyleVO> getStyleVo(Brush brush);
    /// Makes the style the current one, and shows the controls that apply to that kind of object.
    void setBrushStyle(std::shared_ptr<PaintStyleVO> style, Brush brush);
    void updateStepTxt(const PaintSteps& steps);

    /// Also pulls the bars into the area.
    void setSize(double width, double height) override;

protected:
    void createChildren() override;

private:
    void createDock();
    void chooseBrush(Brush brush);
    void onColorPick(int index);
    void onSizePick(int index);
    void setStyleToView(const PaintStyleVO& style, Brush brush);
    void placeDock(QSizeF area);

    void makeDraggable(const std::shared_ptr<PaintBar>& bar, QPoint position);
    void onBarMove(PointerEvent& event);
    void onBarRelease(PointerEvent& event);
    bool isDragTo(QPointF stagePosition) const;

    int fileId_ = 0;
    int filePage_ = 0;
    std::map<Brush, std::shared_ptr<PaintStyleVO>> styles_;
    std::shared_ptr<PaintColorAndLineBar> colorBar_;
    std::shared_ptr<PaintDrawBar> drawBar_;
    std::shared_ptr<PaintDockBar> dock_;
    PaintBar* draggedBar_ = nullptr;
    QPointF pressPoint_;
};

} // namespace velquo
