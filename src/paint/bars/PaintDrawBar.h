#pragma once

#include "paint/Brush.h"
#include "paint/bars/PaintBar.h"
#include "ui/OutsideTap.h"

namespace velquo {

class VqImage;

/// The tool bar: a disc that shows the current tool, and opens a list of tools and a list of shapes.
class PaintDrawBar final : public PaintBar {
public:
    /// One button of the two lists.
    struct Tool {
        const char* childName;
        Brush brush;
        const char* image;
    };

    Callback<Brush> onDrawFun;

    /// Acts as a tap on the pencil.
    void setDefautPaintButton();
    void hideTool();
    void hideShape();

    Node& handle() override { return *disc_; }
    void updatePosition(Quadrant quadrant) override;
    void hide() override;

protected:
    void createChildren() override;

private:
    void choose(const Tool& tool);
    void onToolTap(const Tool& tool);
    void onShapeTap();
    void onDiscTap();
    void followScreenTapsWhileOpen();

    PopupList tools_;
    PopupList shapes_;
    std::shared_ptr<Sprite> disc_;
    std::shared_ptr<VqImage> image_;
    OutsideTap outsideTap_{*this, {this, &PaintDrawBar::hide}};
    const Tool* lastShape_ = nullptr;
};

} // namespace velquo
