/*
 * Draws a round head with a ring in the role's colour and centres the name under it. `setIconWH`
 * belongs before `setName`, whose first call places the label by the view's height. A photo may
 * come before or after the head, since it is kept and given to each new one.
 */
#include "view/mview/VqUserHeadIconView.h"

#include "configs/layout/VqUILayoutManager.h"
#include "session/user/UserVO.h"
#include "view/mview/UserTypeColorUtil.h"
#include "view/mview/parts/HeadPictures.h"

namespace velquo {

void VqUserHeadIconView::setIconWH(int width, int height) {
    setSize(width, height);
    removeChild(head_);
    head_ = addChild(make<RoundHead>(width));
    head_->setPhoto(photo_);

    // The ring is a child of the head and goes with it. Its colour is read only here, so a later
    // change of role needs another `setIconWH`.
    Graphics& ring = head_->addChild(make<Shape>())->graphics();
    ring.lineStyle(VqUILayoutManager::userHeadIcon.getHeaderCircleLineWidth(), roleColor());
    ring.drawEllipse(0, 0, width, width);
}

void VqUserHeadIconView::setName(const QString& uname, int size) {
    if (!name_)
        name_ = VqLabel::create({}, 0, 0, this, 0, uiHeight(), size, roleColor(), TextAlign::LEFT);
    name_->setText(uname);
    name_->setColor(roleColor());
    name_->suitText();
    // A name wider than the head hangs over on both sides: 80 over a width of 60 gives x -10.
    name_->setX((uiWidth() - name_->uiWidth()) / 2.0);
}

void VqUserHeadIconView::setHeadBitmap(std::shared_ptr<BitmapData> photo) {
    photo_ = std::move(photo);
    if (head_)
        head_->setPhoto(photo_);
}

Rgb VqUserHeadIconView::roleColor() const {
    return UserTypeColorUtil::getUserColorByRole(userVo ? userVo->role : UserRoleType::MEMBER);
}

} // namespace velquo
