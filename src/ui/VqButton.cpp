/*
 * Builds push buttons and toggles from skin ids through one shared template, and fits a push
 * button's caption to its text. The skins give the button its size, and the caption is then
 * measured and centred within that size.
 */
#include "ui/VqButton.h"

#include "app/resources/VqResUtils.h"
#include "kxlibrary/mui/KxUIBuilders.h"
#include "ui/VqLabel.h"

namespace velquo {
namespace {

template <typename Button>
std::shared_ptr<Button> createSkinned(const QString& up, const QString& down, const QString& disabled,
                                      Container* container, QPoint position, Callback<> onClick) {
    auto button = make<Button>();
    // The size 0 by 0 asks for none of its own, so the up picture decides it. An empty `disabled`
    // id is never looked up, but passed on as an empty picture.
    KxUIButtonUtils::build({0, 0}, VqResUtils::getRes(up), VqResUtils::getRes(down),
                           disabled.isEmpty() ? SkinPicture{} : VqResUtils::getRes(disabled), container, position,
                           {.click = std::move(onClick)}, button);
    return button;
}

} // namespace

std::shared_ptr<VqButton> VqButton::create(const QString& skinup, const QString& skindown, const QString& skinDisable,
                                           Container* container, int sx, int sy, Callback<> onClick) {
    return createSkinned<VqButton>(skinup, skindown, skinDisable, container, {sx, sy}, std::move(onClick));
}

// Measures the text as it is now, so call it again after each change of text or font. A text 40
// wide gets a label 46 wide, which on a button 100 wide starts at x 27.
void VqButton::suitText() {
    KxLabel& caption = *label();
    caption.setUiHeight(caption.textField()->textHeight() + VqLabel::TEXT_HGAP());
    caption.setUiWidth(caption.textField()->textWidth() + 6);
    caption.setPosition((uiWidth() - caption.uiWidth()) * 0.5, (uiHeight() - caption.uiHeight()) * 0.5);
    // A field sets its text at the top; this shares out the spare height.
    caption.textField()->setY(std::floor(VqLabel::TEXT_HGAP() / 2.0 - TextField::GUTTER));
}

void VqButton::setCaption(const QString& text, int fontSize, Rgb color) {
    // Font and text both have to be set before `suitText`, which measures the result.
    label()->setTF(label()->tf().with({.size = fontSize, .color = color, .align = TextAlign::CENTER}));
    setText(text);
    suitText();
}

std::shared_ptr<VqRadioButton> VqRadioButton::create(const QString& skinup, const QString& skindown,
                                                     const QString& skinDisable, Container* container, int sx, int sy,
                                                     Callback<> onClick) {
    return createSkinned<VqRadioButton>(skinup, skindown, skinDisable, container, {sx, sy}, std::move(onClick));
}

} // namespace velquo
