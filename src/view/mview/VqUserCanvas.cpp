/*
 * Lays out the left column and moves the own card between two stops, over the student's card or
 * below it. Context events reach the mediator, which sets whether dragging is allowed and calls
 * `showFocusAndVideoView`; the release of a dragged card ends in the same method. From there
 * `slide_` moves the card through `moveOwnCard`.
 */
#include "view/mview/VqUserCanvas.h"

#include "app/VqViewManager.h"
#include "configs/layout/VqUILayoutManager.h"
#include "session/user/UserEvent.h"
#include "view/main/MainFrameEvents.h"
#include "view/mview/VqUserMarkView.h"
#include "view/mview/cards/VqUserMessageView.h"
#include "view/mview/cards/VqUserSelfView.h"
#include "view/mview/cards/VqUserStudentView.h"
#include "view/mview/cards/VqUserTeacherView.h"

namespace velquo {

void VqUserCanvas::createChildren() {
    setMouseEnabled(false);
    buildCards();
    addChild(make<VqUserSettingView>())->setPosition(VqUILayoutManager::userDownView.getSettingBtnXY());
    const auto mark = addChild(make<VqUserMarkView>());
    mark->setPosition(VqUILayoutManager::userDownView.getMarkupXY());

    VqViewManager::userView = shared(this);
    VqViewManager::userMark = mark;
}

void VqUserCanvas::buildCards() {
    constexpr auto& layout = VqUILayoutManager::userUpView;
    messageView_ = addChild(make<VqUserMessageView>());
    messageView_->setPosition(layout.getMessageXY());
    messageView_->setMouseEnabled(false);
    messageView_->setMouseChildren(false);
    messageView_->initUI();

    teacherView_ = addChild(make<VqUserTeacherView>());
    teacherView_->setPosition((VqUILeftViewLayout::width - teacherView_->uiWidth()) / 2.0, layout.getTeacherViewY());
    // The stops follow from the measured cards, so those are built first. A teacher's card at y 60
    // with height 150 and a space of 10 puts the first stop at 220; a student's card of 130 and a
    // space of 20 put the second at 370.
    const double topStop = teacherView_->y() + teacherView_->uiHeight() + layout.getTeacherAndStudetViewSpace();
    studentView_ = addChild(make<VqUserStudentView>());
    studentView_->setPosition(teacherView_->x(), topStop);
    slide_.setStops(topStop, topStop + studentView_->uiHeight() + layout.getStudetViewAndLineSpace());

    // Added after the student's card so that it lies on top and can cover it.
    selfView_ = addChild(make<VqUserSelfView>());
    selfView_->setY(topStop);
    selfView_->addEventListener(PointerEvent::PRESS, this, &VqUserCanvas::onOwnCardPressed);
    selfView_->addEventListener(PointerEvent::RELEASE, this, &VqUserCanvas::onOwnCardReleased);
    selfView_->addEventListener(PointerEvent::ROLL_OUT, this, &VqUserCanvas::onOwnCardReleased);
}

void VqUserCanvas::showFocusAndVideoView(bool shown) {
    // A drag that is still on must end first, or the pointer and the slide would both move the
    // card.
    if (std::exchange(dragging_, false))
        selfView_->stopDrag();
    slide_.start(selfView_->y(), shown ? slide_.secondStop() : slide_.firstStop());
}

void VqUserCanvas::moveOwnCard(double y) {
    selfView_->setY(y);
}

void VqUserCanvas::onOwnCardPressed(const Event& press) {
    // Only a press on the card itself starts a drag; one that lands on a child of the card has
    // another target.
    if (!usersCanSlide || press.targetAs<Node>() != selfView_.get())
        return;
    dragging_ = true;
    slide_.stop();
    // The area has no width, so the card moves only up and down, between the stops.
    selfView_->startDrag(QRectF(0, slide_.firstStop(), 0, slide_.secondStop() - slide_.firstStop()));
}

void VqUserCanvas::onOwnCardReleased() {
    // The card goes to the nearer stop, and from the exact middle to the lower one: with stops 220
    // and 370, a release at 300 is past 295 and uncovers the student. Roll-out and release both
    // come here, but the first clears `dragging_`, so the second does nothing.
    if (dragging_)
        showFocusAndVideoView(selfView_->y() >= (slide_.firstStop() + slide_.secondStop()) / 2);
}

void VqUserCanvasMediator::onRegister() {
    addContextListener(StudentSpEvent::SET_USER, [this] {
        // Here the student's card is uncovered with dragging off, so the user cannot cover it
        // again by hand.
        view().usersCanSlide = false;
        view().showFocusAndVideoView(true);
    });
    addContextListener(UserEvent::UPDATE_VIDEO_USER,
                       [this](const UserEvent& event) { followVideoUser(event.user != nullptr); });
    addContextListener(LeftViewEvent::SHOW_VIDEO_STUDENT, [this] { followVideoUser(true); });
    addContextListener(LeftViewEvent::HIDE_VIDEO_STUDENT, [this] { followVideoUser(false); });
}

void VqUserCanvasMediator::followVideoUser(bool present) {
    view().usersCanSlide = present;
    view().showFocusAndVideoView(present);
}

} // namespace velquo
