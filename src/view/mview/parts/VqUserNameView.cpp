/*
 * Shows a user's name on a plate that grows with the text, and picks the plate's skin by role. The
 * label is measured first, then the view takes its size, and the plate follows the view.
 */
#include "view/mview/parts/VqUserNameView.h"

#include "configs/layout/VqUILayoutManager.h"
#include "view/mview/parts/RoleSkins.h"

namespace velquo {
namespace {

int plateInset() {
    return bySizeClass(1, 6);
}

} // namespace

void VqUserNameView::createChildren() {
    plate_ = VqScale9Image::create(RoleSkins::of(UserRoleType::MEMBER).namePlate,
                                   {scaled(QPointF(8, 8)), scaled(QSizeF(24, 8))}, this);
    label_ = VqLabel::create({}, 0, 0, this, 0, plateInset(),
                             VqUILayoutManager::userUpView.getTeacherViewNameFontSize(), 0xFFFFFF);
    setVisible(false);
    setMouseEnabled(false);
    setMouseChildren(false);
}

void VqUserNameView::setName(UserRoleType role, const QString& uName) {
    setVisible(!uName.isEmpty());
    // On an empty name the label keeps its former text, so shownName() still returns that one.
    if (uName.isEmpty())
        return;
    setRole(role);
    label_->setTextWithin(uName, scaled(80), 1);
    // The plate never gets narrower than 40 scaled units, however short the name.
    label_->setUiWidth(std::max(label_->uiWidth(), scaled(40)));
    setSize(label_->uiWidth(), label_->uiHeight() + 2 * plateInset());
    plate_->setSize(uiWidth(), uiHeight());
}

void VqUserNameView::setRole(UserRoleType role) {
    plate_->setSource(RoleSkins::of(role).namePlate);
}

} // namespace velquo
