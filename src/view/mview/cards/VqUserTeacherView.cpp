/*
 * Switches the card between a teacher and a waiting animation, and between two camera buttons that
 * share one place. An empty name plays the animation and hides the default head; any other name
 * does the reverse. createChildren has to run first, as both switches use the parts it makes.
 */
#include "view/mview/cards/VqUserTeacherView.h"

#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/managers/DomainClass.h"
#include "platform/movie/MovieClip.h"

namespace velquo {

void VqUserTeacherView::createChildren() {
    build("u_1_5");

    const QPoint place = VqUILayoutManager::userUpView.getTeacherVideoBtnXY();
    openButton_ =
        VqButton::create("u_10_1", "u_10_2", {}, this, place.x(), place.y(), {this, [this] { onVideoOpenFunc(); }});
    closeButton_ =
        VqButton::create("u_10_2", "u_10_1", {}, this, place.x(), place.y(), {this, [this] { onVideoCloseFunc(); }});
    upDataCameraBtn(AuthButtonStatus::HIDE);

    waiting_ = addChild(DomainClass::getMovieClip("leaderNoTeacher"));
    // The animation takes the default head's frame and, added last, lies over the photo and the
    // video.
    waiting_->setPosition(defaultHead_->position());
    waiting_->setWidth(defaultHead_->uiWidth());
    waiting_->setHeight(defaultHead_->uiHeight());
}

void VqUserTeacherView::setName(UserRoleType role, const QString& name) {
    VideoCard::setName(role, name);
    defaultHead_->setVisible(!name.isEmpty());
    waiting_->setVisible(name.isEmpty());
    if (name.isEmpty())
        waiting_->play();
    else
        waiting_->stop();
}

void VqUserTeacherView::upDataCameraBtn(AuthButtonStatus status) {
    using enum AuthButtonStatus;
    // Any other status leaves the buttons as they are.
    if (status != HIDE && status != OPENED && status != CLOSED)
        return;
    openButton_->setVisible(status == CLOSED);
    closeButton_->setVisible(status == OPENED);
}

} // namespace velquo
