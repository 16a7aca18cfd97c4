/*
 * Builds the two buttons at the foot of the left column on a shared base, which lays out icon and
 * word and sends taps to the subclass's `onTap`. The settings button dispatches an event that its
 * mediator forwards to the bus, while the mark button hands a number to `onClickFun` and shows a
 * tip.
 */
#include "view/mview/VqUserMarkView.h"

#include "app/config/LanguageUtil.h"
#include "app/utils/DisplayUtils.h"
#include "configs/layout/VqUILayoutManager.h"
#include "session/user/IUserModel.h"
#include "view/left/CardEvents.h"
#include "view/mview/parts/TipViews.h"

namespace velquo {
namespace {

constexpr auto& layout = VqUILayoutManager::userDownView;

} // namespace

void FootButton::build(const QString& upSkin, const QString& downSkin, const QString& text) {
    button_ = VqButton::create(upSkin, downSkin, {}, this);
    const auto label =
        VqLabel::create(text, 0, 0, this, 0, layout.getDownSettingLabelY(), layout.getDownLabelFontSize(), 0x666666);
    label->suitText();
    label->setX((button_->uiWidth() - label->uiWidth()) / 2.0);

    // Measured once icon and word are in place. The transparent fill also covers the gaps between
    // them, so a tap there counts too.
    const QRectF area = localBounds();
    graphics().beginFill(0, 0);
    graphics().drawRect(area.x(), area.y(), area.width(), area.height());
    addEventListener(PointerEvent::CLICK, this, &FootButton::onTap);
}

void FootButton::disabled() {
    ColorUtil::discoloration(*button_);
}

void VqUserSettingView::createChildren() {
    build("u_3_1", "u_3_2", LanguageUtil::getText(21));
}

void VqUserSettingView::onTap() {
    dispatchEvent(OneselfSpEvent{OneselfSpEvent::SETSETING});
}

void VqUserMarkView::createChildren() {
    build("u_11_1", "u_11_2", LanguageUtil::getText(165));
    tip_ = addChild(make<VqUserMarkTipsView>());
}

void VqUserMarkView::disabled() {
    FootButton::disabled();
    enabled_ = false;
}

void VqUserMarkView::onTap() {
    if (!enabled_ || !onClickFun)
        return;
    // The number advances only past the check above, so ignored taps leave no gap in the count.
    const int mark = nextMark_++;
    onClickFun(mark);
    tip_->show(mark);
    // Placed after `show`, so that the height is that of the tip now shown. A tip 30 high gets y
    // -30 and ends at the button's top edge.
    tip_->setPosition(layout.getMarkupTipXY().x(), -tip_->uiHeight());
}

void VqUserSettingMediator::onRegister() {
    forwardToBus(OneselfSpEvent::SETSETING);
}

void VqUserMarkMediator::onRegister() {
    // The role is read once, at registration, so the own user must be known by then.
    const UserRoleType role = userModel->userself()->uservo()->role;
    if (role == UserRoleType::TRIAL || role == UserRoleType::TRIAL_ALL)
        view().disabled();
}

} // namespace velquo
