/*
 * Turns a tap on a tool or shape into a picture on the disc and a brush handed to onDrawFun. The
 * disc toggles the tool list, while one entry of that list picks the last shape again and toggles
 * the shape list. Each path that opens or closes a list ends in followScreenTapsWhileOpen, so
 * outside taps are watched just while a list is open.
 */
#include "paint/bars/PaintDrawBar.h"

#include "ui/VqImage.h"

namespace velquo {
namespace {

using Tool = PaintDrawBar::Tool;

constexpr Tool PENCIL{"t7Mc", Brush::FREE_DRAW, "p_tool_3"};
constexpr std::array TOOLS{
    Tool{"t1Mc", SELECT_BRUSH, "p_tool_1"},
    Tool{"t8Mc", Brush::BATON, "p_tool_2"},
    PENCIL,
    Tool{"t9Mc", Brush::ARROW, "p_tool_4"},
    Tool{"t2Mc", Brush::TEXT, "p_tool_5"},
    Tool{"t3Mc", Brush::FOLLOW_FRAME, "p_tool_6"},
};
constexpr std::array SHAPES{
    Tool{"t51Mc", Brush::RECTANGE, "p_tool_7_1"},
    Tool{"t52Mc", Brush::CIRCLE, "p_tool_7_2"},
    Tool{"t5Mc", Brush::LINE, "p_tool_7"},
};

} // namespace

void PaintDrawBar::createChildren() {
    tools_.create(*this, "toolTop", "toolBottom");
    for (const Tool& tool : TOOLS)
        tools_.onTap(tool.childName, {this, [this, &tool] { onToolTap(tool); }});
    tools_.onTap("t6Mc", {this, &PaintDrawBar::onShapeTap});

    shapes_.create(*this, "toolLeft", "toolRight");
    // Until a shape is picked, the entry for shapes stands for the last one in SHAPES, the line.
    lastShape_ = &SHAPES.back();
    for (const Tool& shape : SHAPES) {
        shapes_.onTap(shape.childName, {this, [this, &shape] {
                                            // Set before onShapeTap, which chooses whatever
                                            // lastShape_ points to. The entries are static, so the
                                            // pointer stays valid.
                                            lastShape_ = &shape;
                                            onShapeTap();
                                        }});
    }

    disc_ = addDisc();
    disc_->addEventListener(PointerEvent::CLICK, this, &PaintDrawBar::onDiscTap);
    image_ = VqImage::create(PENCIL.image, disc_.get());
    image_->setPosition(discRadius() - image_->uiWidth() / 2.0, discRadius() - image_->uiHeight() / 2.0);
}

void PaintDrawBar::setDefautPaintButton() {
    onToolTap(PENCIL);
}

void PaintDrawBar::hideTool() {
    tools_.hide();
    followScreenTapsWhileOpen();
}

void PaintDrawBar::hideShape() {
    shapes_.hide();
    followScreenTapsWhileOpen();
}

void PaintDrawBar::hide() {
    hideTool();
    hideShape();
}

void PaintDrawBar::updatePosition(Quadrant quadrant) {
    tools_.useFirstSide(quadrant.bottom);
    shapes_.useFirstSide(quadrant.right);
}

void PaintDrawBar::choose(const Tool& tool) {
    image_->setSource(tool.image);
    onDrawFun(tool.brush);
}

void PaintDrawBar::onToolTap(const Tool& tool) {
    choose(tool);
    hide();
}

void PaintDrawBar::onShapeTap() {
    choose(*lastShape_);
    // The toggle comes first because hideTool then checks both lists to decide whether to go on
    // watching.
    shapes_.toggle();
    hideTool();
}

void PaintDrawBar::onDiscTap() {
    // A set dragEnd swallows one tap and is cleared by it, so the next tap toggles the list again.
    if (std::exchange(dragEnd, false))
        return;
    tools_.toggle();
    followScreenTapsWhileOpen();
}

void PaintDrawBar::followScreenTapsWhileOpen() {
    if (tools_.isOpen() || shapes_.isOpen())
        outsideTap_.watch();
    else
        outsideTap_.stopWatching();
}

} // namespace velquo
