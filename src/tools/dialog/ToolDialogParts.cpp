/*
 * Builds the shared pieces of the tool dialogs: a stage-wide touch sheet with a centred dialog, a
 * title strip and a close button. Each piece is measured first and placed afterwards, because
 * centring reads the sizes just set. The title and the close button get the dialog's width from
 * their constructors and place themselves within it.
 */
#include "tools/dialog/ToolDialogParts.h"

#include "app/config/LanguageUtil.h"
#include "app/device/DeviceInfo.h"
#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/core/KxTextField.h"
#include "platform/display/DisplayEvents.h"
#include "ui/Centring.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"

namespace velquo {

namespace {

constexpr auto& LAYOUT = VqUILayoutManager::settingSelf;
constexpr Rgb CLOSE_TEXT_COLOR = 0x2ABBE4;

// A label does not follow its text by itself here, so this must run again after each change of
// text. The gap is added to both measures of the text.
void fitToText(VqLabel& label) {
    label.setUiWidth(label.textField()->textWidth() + VqUILayoutManager::getTextGap());
    label.setUiHeight(label.textField()->textHeight() + VqUILayoutManager::getTextGap());
}

void makeTouchArea(VqSprite& area, QSize size) {
    // The background is switched on but fully transparent, which gives the area a surface for
    // touches without showing anything.
    area.setBackgroundAlpha(0);
    area.setBackground(true);
    area.setSize(size.width(), size.height());
}

} // namespace

std::shared_ptr<VqLabel> addFittedLabel(Container& parent, const QString& text, int fontSize, Rgb color) {
    auto label = VqLabel::create(text, 0, 0, &parent, 0, 0, fontSize, color, TextAlign::LEFT);
    fitToText(*label);
    return label;
}

std::shared_ptr<VqSprite> ModalToolDialog::addDialog(const QString& groundSkin) {
    // The sheet needs its size before the dialog is placed, since the centring below reads
    // uiWidth() and uiHeight().
    makeTouchArea(*this, DeviceInfo::stageSize());
    auto dialog = addChild(make<VqSprite>());
    const auto ground = VqImage::create(groundSkin, dialog.get());
    dialog->setSize(ground->uiWidth(), ground->uiHeight());
    dialog->setPosition(centredIn(uiWidth(), ground->uiWidth()), centredIn(uiHeight(), ground->uiHeight()));
    return dialog;
}

void ToolDialogTitle::createChildren() {
    setMouseEnabled(false);
    setMouseChildren(false);
    const auto icon = VqImage::create(iconSkin_, this);
    icon->setY(centredIn(LAYOUT.getTopHeight(), icon->uiHeight()));
    label_ = addFittedLabel(*this, {}, LAYOUT.getTitleTextSize());
    label_->setX(icon->uiWidth() + LAYOUT.getTitleSpace());
}

// Needs the label that createChildren() makes. The label starts out empty, so the title gets its
// size and its place in the dialog only here, and again with every new text.
void ToolDialogTitle::setlael(const QString& text) {
    label_->setText(text);
    fitToText(*label_);
    label_->setY(centredIn(LAYOUT.getTopHeight(), label_->uiHeight()));
    setSize(label_->x() - LAYOUT.getTitleSpace() + label_->uiWidth(), LAYOUT.getTopHeight());
    setX(centredIn(dialogWidth_, uiWidth()));
}

void VqSettingSelfCloseBtnView::createChildren() {
    makeTouchArea(*this, {LAYOUT.getCloseBtnWidth(), LAYOUT.getTopHeight()});
    setX(dialogWidth_ - uiWidth());
    const auto label = addFittedLabel(*this, LanguageUtil::getText(93), LAYOUT.getClostTextSize(), CLOSE_TEXT_COLOR);
    label->setY(centredIn(uiHeight(), label->uiHeight()));
    // With the label shut out, a click on the word counts as a click on the button itself.
    setMouseChildren(false);
    addEventListener(PointerEvent::CLICK, this, [this] { onClose_(); });
}

} // namespace velquo
