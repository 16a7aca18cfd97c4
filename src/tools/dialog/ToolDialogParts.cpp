#include "tools/dialog/ToolDialogParts.h"

#include "app/config/LanguageUtil.h"
#include "app/device/DeviceInfo.h"
#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/core/KxTextField.h"
#include "platform/display/DisplayEvents.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"

namespace velquo {

namespace {

constexpr auto& LAYOUT = VqUILayoutManager::settingSelf;
constexpr Rgb CLOSE_TEXT_COLOR = 0x2ABBE4;

void fitToText(VqLabel& label) {
    label.setUiWidth(label.textField()->textWidth() + VqUILayoutManager::getTextGap());
    label.setUiHeight(label.textField()->textHeight() + VqUILayoutManager::getTextGap());
}

void makeTouchArea(VqSprite& area, QSize size) {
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
    makeTouchArea(*this, DeviceInfo::stageSize());
    auto dialog = addChild(make<VqSprite>());
    const auto ground = VqImage::create(groundSkin, dialog.get());
    dialog->setSize(ground->uiWidth(), ground->uiHeight());
    dialog->setPosition((uiWidth() - ground->uiWidth()) / 2, (uiHeight() - ground->uiHeight()) / 2);
    return dialog;
}

void ToolDialogTitle::createChildren() {
    setMouseEnabled(false);
    setMouseChildren(false);
    const auto icon = VqImage::create(iconSkin_, this);
    icon->setY((LAYOUT.getTopHeight() - icon->uiHeight()) / 2);
    label_ = addFittedLabel(*this, {}, LAYOUT.getTitleTextSize());
    label_->setX(icon->uiWidth() + LAYOUT.getTitleSpace());
}

void ToolDialogTitle::setlael(const QString& text) {
    label_->setText(text);
    fitToText(*label_);
    label_->setY((LAYOUT.getTopHeight() - label_->uiHeight()) / 2);
    setSize(label_->x() - LAYOUT.getTitleSpace() + label_->uiWidth(), LAYOUT.getTopHeight());
    setX((dialogWidth_ - uiWidth()) / 2);
}

void VqSettingSelfCloseBtnView::createChildren() {
    makeTouchArea(*this, {LAYOUT.getCloseBtnWidth(), LAYOUT.getTopHeight()});
    setX(dialogWidth_ - uiWidth());
    const auto label = addFittedLabel(*this, LanguageUtil::getText(93), LAYOUT.getClostTextSize(), CLOSE_TEXT_COLOR);
    label->setY((uiHeight() - label->uiHeight()) / 2);
    setMouseChildren(false);
    addEventListener(PointerEvent::CLICK, this, [this] { onClose_(); });
}

} // namespace velquo
