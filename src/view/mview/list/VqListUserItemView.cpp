/*
 * Draws one user of the list as a coloured ring, a head and a name. An update compares the user
 * with what is shown and redraws only at a difference; clear empties that record, so the next
 * update draws again even for the same user. The item hands itself to HeadIcon, gives it the
 * user's id, and takes pictures in setHeadBitmap.
 */
#include "view/mview/list/VqListUserItemView.h"

#include "configs/layout/VqUILayoutManager.h"
#include "session/user/UserVO.h"
#include "view/mview/UserTypeColorUtil.h"
#include "view/mview/parts/HeadPictures.h"

namespace velquo {
namespace {

constexpr auto& layout = VqUILayoutManager::ulistView;

int ringWidth() {
    return scaled(1);
}

int headSide() {
    return layout.getStudentImageSize().width();
}

// The ring stands out on both sides: a head of 40 with a ring of 1 needs 42.
int ringSide() {
    return headSide() + 2 * ringWidth();
}

} // namespace

void VqListUserItemView::createChildren() {
    const QPoint icon = layout.getItemIconPos();
    headIcon_ = addChild(make<HeadIcon>(shared(this)));
    ring_ = addChild(make<Shape>());
    ring_->setPosition(icon);
    head_ = addChild(make<RoundHead>(headSide()));
    head_->setPosition(icon + QPoint(ringWidth(), ringWidth()));
    deviceMark_ = VqImage::create("l_3_1", this, layout.getMobPosition().x(), layout.getMobPosition().y());
    // The sample text gives the label a height for setSize below, before any user is known.
    name_ =
        VqLabel::create("XXXxX", layout.getNameLabelW(), 0, this, 0, layout.getNamePos().y(), layout.getNameFontSize());

    setSize(icon.x() + ringSide(),
            icon.y() + ringSide() + name_->textField()->textHeight() + VqUILayoutManager::getTextGap());
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
}

void VqListUserItemView::update(const UserVO& user) {
    // The whole list is given again whenever anybody comes or goes.
    const Shown wanted{user.userId, user.role, user.nickName, user.fromType};
    if (std::exchange(shown_, wanted) == wanted)
        return;

    const Rgb color = UserTypeColorUtil::getUserColorByRole(user.role);
    setVisible(true);
    ring_->graphics().clear();
    // This paints a full disc; the head, set in by the ring's width, leaves only the rim to be
    // seen.
    ring_->graphics().beginFill(color);
    ring_->graphics().drawEllipse(0, 0, ringSide(), ringSide());

    name_->setColor(color);
    name_->setTextWithin(user.nickName, layout.getNameLabelW(), 1);
    name_->setX(ring_->x() + (headSide() - name_->uiWidth()) / 2.0);
    deviceMark_->setVisible(user.fromType > UserConstants::FROM_PC);
    headIcon_->setUserId(user.userId);
}

void VqListUserItemView::clear() {
    shown_.reset();
    setVisible(false);
    headIcon_->forget();
}

void VqListUserItemView::setHeadBitmap(std::shared_ptr<BitmapData> photo) {
    head_->setPhoto(photo);
}

} // namespace velquo
