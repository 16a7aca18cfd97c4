/*
 * Offers colours and sizes in two lists that open from a disc, whose dot previews the current
 * choice. A tap on an entry only reports its index through `onSize_` or `onColor_`; the dot
 * changes when the matching setter is called, which also closes that list.
 */
#include "paint/bars/PaintColorAndLineBar.h"

#include "app/device/VqDeviceAssets.h"
#include "platform/base/Concat.h"

namespace velquo {
namespace {

constexpr std::array<Rgb, 9> COLORS{0xFF0000, 0xFF7300, 0xFFFF00, 0x0DFF00, 0x00FFF8,
                                    0x001FFF, 0x7C00FF, 0xFFFFFF, 0x000000};
constexpr std::array LINE_SIZES{8, 12, 16, 20};
constexpr std::array FONT_SIZES{12, 16, 20, 24};

} // namespace

Rgb PaintColorAndLineBar::getColorByIndex(int index) {
    return COLORS.at(index);
}

// Line sizes are scaled to the device but font sizes are not, so `setLineCurrent` can find a font
// size in its table again. `at` throws for an index outside the table.
int PaintColorAndLineBar::getLineSizeByIndex(int index) {
    return scaled(LINE_SIZES.at(index));
}

int PaintColorAndLineBar::getFontSizeByIndex(int index) {
    return FONT_SIZES.at(index);
}

void PaintColorAndLineBar::createChildren() {
    const auto disc = addDisc();
    disc->addEventListener(PointerEvent::CLICK, this, &PaintColorAndLineBar::onDiscTap);
    dot_ = disc->addChild(make<Shape>());

    sizes_.create(*this, "lineRight", "lineLeft");
    // The clips' children count from one: index 0 belongs to "l1Mc".
    for (int index = 0; index < std::ssize(LINE_SIZES); ++index)
        sizes_.onTap(concat("l", index + 1, "Mc"), {this, [this, index] { onSize_(index); }});
    colors_.create(*this, "colorTop", "colorBottom");
    for (int index = 0; index < std::ssize(COLORS); ++index)
        colors_.onTap(concat("c", index + 1, "Mc"), {this, [this, index] { onColor_(index); }});
}

void PaintColorAndLineBar::setColorCurrent(Rgb color) {
    dotColor_ = color;
    drawDot();
    colors_.hide();
}

void PaintColorAndLineBar::setLineCurrent(double thickness, SizeKind kind) {
    if (kind == SizeKind::FONT) {
        // A font size is previewed by the line size at the same index: 20 is at index 2 and gives
        // a scaled 16. A size that is not in the table falls back to index 0, a scaled 8.
        const auto* found = std::ranges::find(FONT_SIZES, thickness);
        thickness = getLineSizeByIndex(found == FONT_SIZES.end() ? 0 : static_cast<int>(found - FONT_SIZES.begin()));
    }
    // The thickness serves as the dot's radius, and the limit keeps the dot within the disc.
    dotRadius_ = std::clamp(thickness, 0.0, discRadius());
    drawDot();
    sizes_.hide();
}

void PaintColorAndLineBar::updatePosition(Quadrant quadrant) {
    // In the left half the sizes use "lineRight", and in the bottom half the colours use
    // "colorTop".
    sizes_.useFirstSide(!quadrant.right);
    colors_.useFirstSide(quadrant.bottom);
}

void PaintColorAndLineBar::hide() {
    sizes_.hide();
    colors_.hide();
}

void PaintColorAndLineBar::onDiscTap() {
    if (dragEnd)
        return;
    if (lineEnabled)
        sizes_.toggle();
    colors_.toggle();
}

void PaintColorAndLineBar::drawDot() {
    dot_->graphics().clear();
    dot_->graphics().beginFill(dotColor_);
    dot_->graphics().drawCircle(discRadius(), discRadius(), dotRadius_);
}

} // namespace velquo
