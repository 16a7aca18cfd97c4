/*
 * Assembles ready controls from a size, a look and a parent. Both builders with an `instance`
 * parameter set up that control if there is one and otherwise make a new one, and `place` does the
 * positioning, sizing and attaching for all of them. A null parent leaves the control unattached,
 * for the caller to add.
 */
#include "kxlibrary/mui/KxUIBuilders.h"

#include "kxlibrary/mui/KxUIDrawUtils.h"

#include <stdexcept>

namespace velquo {
namespace {

// The parent comes last, so it receives a control that already has its position and size.
void place(const std::shared_ptr<KxUISprite>& control, QSizeF size, Container* parent, QPointF position) {
    control->setPosition(position);
    control->setUiWidth(size.width());
    control->setUiHeight(size.height());
    if (parent)
        parent->addChild(control);
}

std::shared_ptr<Node> roundedPlate(QSize size, Rgb color) {
    auto plate = make<Shape>();
    KxUIDrawUtils::drawRoundRect(*plate, size.width(), size.height(), 0, 0, color);
    return plate;
}

} // namespace

std::shared_ptr<KxButton> KxUIButtonUtils::build(QSize size, const std::shared_ptr<BitmapData>& upSkin,
                                                 const SkinPicture& downSkin, const SkinPicture& disSkin,
                                                 Container* parent, QPoint position, KxButtonCallbacks callbacks,
                                                 std::shared_ptr<KxButton> instance) {
    // The up picture is required because its size is read below; the other two may be empty.
    if (!upSkin)
        throw std::invalid_argument("A button needs an up picture");
    auto button = instance ? std::move(instance) : make<KxButton>();
    button->skinByClass(upSkin, downSkin, disSkin);
    button->setEvent(std::move(callbacks));
    // Takes the larger value for each side separately: 100 x 40 with an up picture of 120 x 30
    // gives 120 x 40.
    place(button, size.expandedTo(upSkin->size()), parent, position);
    button->setText("");
    return button;
}

std::shared_ptr<KxButton> KxUIButtonUtils::buildButtonWithSkin(QSize size, Container* parent, QPoint position,
                                                               KxButtonCallbacks callbacks) {
    auto button = make<KxButton>();
    button->setEvent(std::move(callbacks));
    // The plates are drawn once at `size`, in the order up, down, disabled. Each state needs a
    // node of its own, as the pictures differ only in colour.
    button->skinByClass(roundedPlate(size, 0x767878), roundedPlate(size, 0x342424), roundedPlate(size, 0x243432));
    place(button, size, parent, position);
    return button;
}

std::shared_ptr<KxLabel> KxUILabelUtils::build(const QString& text, QSizeF size, Container* parent, QPointF position,
                                               int fontSize, Rgb color, TextAlign align,
                                               std::shared_ptr<KxLabel> instance) {
    auto label = instance ? std::move(instance) : make<KxLabel>();
    place(label, size, parent, position);
    // Starts from the label's own format and passes just these three values, before the text is
    // set.
    label->setTF(label->tf().with({.size = fontSize, .color = color, .align = align}));
    label->setText(text);
    return label;
}

} // namespace velquo
