/*
 * Builds the own user's card and keeps its head, switches and speaking signs in step. Statuses
 * from outside come in through updateBtns and updateAudioOnly, while the user's own switching goes
 * out through clickFun; on both ways the microphone ends in showSpeaking, which shows frost and
 * meter together. The frost is made from the picture the head shows, so a change of that picture
 * has to be followed by refrost. The tip lives on the stage, not in the card.
 */
#include "view/mview/cards/VqUserSelfView.h"

#include "app/config/LanguageUtil.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "session/user/UserVO.h"
#include "view/main/Dividers.h"
#include "view/mview/parts/HeadPictures.h"
#include "view/mview/parts/LevelMeters.h"
#include "view/mview/parts/RoleSkins.h"
#include "view/mview/parts/TipViews.h"
#include "view/mview/switches/ButtonUserAudioView.h"
#include "view/mview/switches/ButtonUserVideoView.h"

namespace velquo {
namespace {

constexpr auto& layout = VqUILayoutManager::userSelfView;

void showStatus(AuthButtonStatus status, SlideSwitch& toggle) {
    // Only these two statuses leave the switch usable; any other one disables it.
    toggle.setEnabled(status == AuthButtonStatus::OPENED || status == AuthButtonStatus::CLOSED);
    if (status == AuthButtonStatus::OPENED)
        toggle.setSelected(true);
}

/// Lets the lower half of a square through, fading in from its middle.
std::shared_ptr<Shape> lowerHalfFade(double side) {
    auto fade = make<Shape>();
    // For a side of 100 the fade is clear at 50 and full from about 85, as 50 + 50 * 180 / 255 is
    // 85.3.
    fade->graphics().beginLinearGradientFill({0, side / 2}, {0, side},
                                             {{.position = 0, .alpha = 0}, {.position = 180.0 / 255, .alpha = 1}});
    fade->graphics().drawRect(0, side / 2, side, side / 2);
    return fade;
}

} // namespace

void VqUserSelfView::createChildren() {
    setBackgroundColor(0xF1F3F6);
    setBackground(true);
    setSize(VqUILeftViewLayout::width - 2, layout.getSelfViewWidth());

    buildHead();
    addChild(make<VqUserLine>());
    name_ = VqLabel::create(" ", 0, 0, this, 0, layout.getSelfViewNameXY().y(), layout.getSelfViewNameFontSize(),
                            0x777775, TextAlign::LEFT);
    name_->addEventListener(PointerEvent::CLICK, this, [this] { showTip(nickName_, *name_, LeftEdge::KEEPS); });
    buildSwitches();
    // The tip has no parent until showTip puts it on the stage.
    tip_ = make<VQUserTipsView>();
}

void VqUserSelfView::buildHead() {
    const QSize size = layout.getSelfViewIconSize();
    head_ = addChild(make<RoundHead>(size.width()));
    head_->setPosition(layout.getSelfViewIcon());

    // The meter moves over the frost, whose fade would otherwise be painted through layers at every move.
    const auto frosted = head_->addChild(make<Sprite>());
    frosted->setCacheAsBitmap(true);
    frost_ = frosted->addChild(make<FittedPicture>(size));
    frost_->setMask(frosted->addChild(lowerHalfFade(size.width())), MaskMode::ALPHA);
    // Without this call the frost would have no picture until the first photo or change of default
    // head.
    refrost();
    meter_ = head_->addChild(make<SoundPlaySp>());
    meter_->setPosition(scaled(QPoint{4, 79}));
    ring_ = VqImage::create("u_1_3", head_.get());
    showSpeaking(false);
}

void VqUserSelfView::buildSwitches() {
    microphone_ = addChild(make<ButtonUserAudioView>());
    microphone_->setPosition(layout.getSelfViewAudioBtnXY());
    microphone_->addEventListener(ButtonUserAudioView::STATUS_CHANGED, this, &VqUserSelfView::onMicrophoneSwitched);

    camera_ = addChild(make<ButtonUserVideoView>());
    camera_->setPosition(layout.getSelfViewVideoBtnXY());
    camera_->addEventListener(ButtonUserVideoView::STATUS_CHANGED, this, &VqUserSelfView::onCameraSwitched);
    // The click is heard apart from STATUS_CHANGED because onCameraTapped answers it only while
    // the switch is disabled.
    camera_->addEventListener(PointerEvent::CLICK, this, &VqUserSelfView::onCameraTapped);
}

void VqUserSelfView::setUser(const UserVO& user) {
    microphone_->updateByRole(user.role);
    camera_->updateByRole(user.role);
    ring_->setSource(RoleSkins::of(user.role).ring);

    nickName_ = user.nickName;
    // The label gets the name fitted to a width, while the tip shows nickName_ in full.
    name_->setTextWithin(nickName_, scaled(100), 2);
    // Centred after the text is set, as the label's width depends on it: on a card 200 wide, a
    // name of 80 starts at 60.
    name_->setX((VqUILeftViewLayout::width - name_->uiWidth()) / 2.0);
}

void VqUserSelfView::updateBtns(AuthButtonStatus videoId, AuthButtonStatus soundId) {
    showStatus(videoId, *camera_);
    updateAudioOnly(soundId);
}

void VqUserSelfView::updateAudioOnly(AuthButtonStatus soundId) {
    showStatus(soundId, *microphone_);
    showSpeaking(soundId == AuthButtonStatus::OPENED);
}

void VqUserSelfView::setHeadBitmap(std::shared_ptr<BitmapData> photo) {
    if (!photo)
        return;
    head_->setPhoto(photo);
    refrost();
}

void VqUserSelfView::setDefaultIcon(DefaultIcon icon) {
    // The field starts as BOY, so a first call with BOY changes nothing.
    if (std::exchange(defaultIcon_, icon) == icon)
        return;
    head_->setDefaultHead(icon == DefaultIcon::TEACHER ? "u_1_5" : icon == DefaultIcon::BOY ? "u_1_6" : "u_1_7");
    refrost();
}

void VqUserSelfView::destroy() {
    // The tip is a child of the stage and not of this card, so it has to be taken off here.
    tip_->removeFromParent();
    VqSprite::destroy();
}

void VqUserSelfView::refrost() {
    frost_->setFrostedPicture(head_->shownPicture(), {scaled(10.0), scaled(10.0)});
}

void VqUserSelfView::showSpeaking(bool speaking) {
    frost_->setVisible(speaking);
    meter_->setVisible(speaking);
}

void VqUserSelfView::showTip(const QString& text, const KxUISprite& over, LeftEdge leftEdge) {
    stage()->addChild(tip_);
    // The text goes in first because the tip's size is read below.
    tip_->show(text);
    const QPointF corner = over.localToGlobal({});
    const double centred = corner.x() - (tip_->uiWidth() - over.uiWidth()) / 2.0;
    // Over a name at x 10 and 40 wide, a tip 100 wide would start at 10 - 30 = -20; KEEPS moves it
    // to 0, MAY_PASS leaves it at -20.
    tip_->setPosition(leftEdge == LeftEdge::KEEPS ? std::max(0.0, centred) : centred, corner.y() - tip_->uiHeight());
}

void VqUserSelfView::onMicrophoneSwitched() {
    showSpeaking(microphone_->selected());
    clickFun(microphone_->selected() ? Switched::MICROPHONE_ON : Switched::MICROPHONE_OFF);
}

void VqUserSelfView::onCameraSwitched() {
    clickFun(camera_->selected() ? Switched::CAMERA_ON : Switched::CAMERA_OFF);
}

void VqUserSelfView::onCameraTapped() {
    if (!camera_->enabled())
        showTip(LanguageUtil::getText(583), *camera_, LeftEdge::MAY_PASS);
}

} // namespace velquo
