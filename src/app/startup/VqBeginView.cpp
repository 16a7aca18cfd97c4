/*
 * Shows a full-stage splash picture and can lay an upgrade prompt over it. The picture is
 * requested on construction and arrives by callback, while the prompt comes from a context event
 * that the mediator passes on, so either may be first. Another event makes the mediator destroy
 * the view.
 */
#include "app/startup/VqBeginView.h"

#include "app/resources/VqResUtils.h"
#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/core/KxApp.h"
#include "kxlibrary/core/KxBitmap.h"
#include "platform/device/System.h"
#include "platform/text/TextField.h"

namespace velquo {
namespace {

constexpr Rgb WHITE = 0xFFFFFF;

QString imageFile() {
    return bySizeClass<QString>("Default-Landscape.png", "Default-LandscapeLeft@2x.png");
}

std::shared_ptr<TextField> centredText(const QString& text) {
    auto field = make<TextField>();
    field->setDefaultTextFormat({.font = "微软雅黑", .size = scaled(26), .color = WHITE, .align = TextAlign::LEFT});
    field->setAutoSize(TextAutoSize::LEFT);
    field->setMouseEnabled(false);
    field->setText(text);
    // Needs the measured width, so format and text are set before it. On a stage 1024 wide, a
    // field 200 wide lands at x = 412.
    field->setX((DeviceInfo::stageWidth - field->width()) / 2);
    return field;
}

} // namespace

void VqBeginView::constructed() {
    KxSprite::constructed();
    KxApp::loader().loadAssets(KxLoadItemUtil::createURLs({imageFile()}), {this, &VqBeginView::showImage});
}

void VqBeginView::showImage() {
    const auto pixels = VqResUtils::getRes(imageFile());
    // The load can end without a picture or after the splash has been destroyed; both leave the
    // view as it is.
    if (!pixels || destroyed())
        return;
    // Index 0 keeps the picture beneath a prompt that was added earlier.
    const auto image = addChildAt(make<KxBitmap>(pixels, Smoothing::ON), 0);
    image->setWidth(DeviceInfo::stageWidth);
    image->setHeight(DeviceInfo::stageHeight);
}

void VqBeginView::update(const QString& msg, const QString& url) {
    constexpr int margin = 15;
    const int gap = scaled(100);

    removeChild(prompt_);
    prompt_ = addChild(make<Sprite>());
    const auto button = prompt_->addChild(centredText("立刻升级"));
    // Lays out upwards from the bottom edge. With a stage 768 high, a button 40 high and a gap of
    // 100, the button sits at y = 628, its frame spans 613 to 683, and the message goes to 528.
    button->setY(DeviceInfo::stageHeight - button->height() - gap);
    prompt_->graphics().lineStyle(1, WHITE);
    prompt_->graphics().drawRoundRect(button->x() - margin, button->y() - margin, button->width() + 2 * margin,
                                      button->height() + 2 * margin, 20);
    prompt_->addChild(centredText(msg))->setY(button->y() - gap);

    // The click handler reads this field when it runs, so the address of the latest update is the
    // one opened.
    upgradeUrl_ = url;
    addEventListener(PointerEvent::CLICK, this, &VqBeginView::openUpgradePage);
}

void VqBeginView::openUpgradePage() {
    System::current().openInBrowser(upgradeUrl_);
}

void VqBeginViewMediator::onRegister() {
    addContextListener(VqLogoRemoveEvent::REMOVE_LOGO_TO_VIEW, [this] { view().destroy(); });
    addContextListener(VqLogoRemoveEvent::UPDATE_VIEW,
                       [this](const VqLogoRemoveEvent& event) { view().update(event.param.msg, event.param.url); });
}

} // namespace velquo
