/*
 * Connects the bus with the teacher's card, the student's card and the video picker. Mediators
 * turn bus events into calls on the adapters, which hand the users to CardFeed or to the picker.
 * In the other direction, callbacks of the visible views become events of the adapters, and the
 * mediators pass these to the bus.
 */
#include "view/left/CardAdapters.h"

#include "app/VqViewManager.h"
#include "media/user/UserMediaEvents.h"
#include "session/user/IUser.h"
#include "session/user/UserEvent.h"
#include "session/user/UserModelEvents.h"
#include "view/main/MainFrameEvents.h"
#include "view/mview/VqUserCanvas.h"
#include "view/mview/VqVlistView.h"
#include "view/mview/cards/VqUserStudentView.h"
#include "view/mview/cards/VqUserTeacherView.h"

namespace velquo {
namespace {

/// Both throw when the main view has not been built.
std::shared_ptr<VqUserCanvas> canvas() {
    // Building a shared_ptr from an expired weak_ptr throws std::bad_weak_ptr, where lock() would
    // give null and fail only at the first use.
    return std::shared_ptr(VqViewManager::userView);
}

std::shared_ptr<VqVlistView> picker() {
    return std::shared_ptr(VqViewManager::vlistView);
}

} // namespace

// CardFeed keeps the card weakly. card_ holds it strongly, so the feed can still lock it while the
// adapter is in use.
LeaderSp::LeaderSp() : CardFeed(canvas()->teacherView()), card_(canvas()->teacherView()) {}

void LeaderSp::constructed() {
    CardFeed::constructed();
    card_->onVideoOpenFunc = {this, [this] { onCameraButton(AuthButtonStatus::OPENED); }};
    card_->onVideoCloseFunc = {this, [this] { onCameraButton(AuthButtonStatus::CLOSED); }};
}

void LeaderSp::setData(std::shared_ptr<UserVO> user) {
    CardFeed::setData(user);
    if (!user)
        return;
    // The base has run first, so its audio and video binders already hold the new id when these
    // requests go out. They go out on each call with a user, even for the same one again.
    dispatchEvent(GetUserStreamEvent{GetUserStreamEvent::GET_AUDIO_STREAM, user->userId});
    dispatchEvent(GetUserStreamEvent{GetUserStreamEvent::GET_VIDEO_STREAM, user->userId});
}

void LeaderSp::upDataCameraBtn(AuthButtonStatus status) {
    card_->upDataCameraBtn(status);
}

// Asks the bus and switches the button at once, without waiting for an answer. CLOSED, for
// example, sends hide = true and leaves the button on CLOSED.
void LeaderSp::onCameraButton(AuthButtonStatus wanted) {
    LeaderSpEvent request{LeaderSpEvent::HIDE_BTN_CLICK, userVO()};
    request.hide = wanted == AuthButtonStatus::CLOSED;
    dispatchEvent(request);
    upDataCameraBtn(wanted);
}

void LeaderSpMediator::onRegister() {
    // An event whose sender left cameraBtnStatus alone carries NONE, so the user changes and the
    // button stays as it is.
    addContextListener(LeaderSpEvent::UPDATE, [this](const LeaderSpEvent& event) {
        view().setData(event.uservo);
        view().upDataCameraBtn(event.cameraBtnStatus);
    });
    addContextListener(LeaderSpEvent::UPDATE_CAMERA_BTN_STATUS,
                       [this](const LeaderSpEvent& event) { view().upDataCameraBtn(event.cameraBtnStatus); });
    addContextListener(UserEvent::UPDATE_LEAVE_ROOM, [this](const UserEvent& event) { onUserGone(event.userId); });
    addContextListener(UserModelEvent::BE_REMOVED, [this](const UserModelEvent& event) { onUserGone(event.userId); });
    forwardToBus(
        {LeaderSpEvent::HIDE_BTN_CLICK, GetUserStreamEvent::GET_AUDIO_STREAM, GetUserStreamEvent::GET_VIDEO_STREAM});
}

// Both departure events can name anyone, so only the id on the card counts. If both name the
// teacher, the second finds the card empty and does nothing.
void LeaderSpMediator::onUserGone(int userId) {
    if (!view().userVO() || view().userId() != userId)
        return;
    view().setData(nullptr);
    view().upDataCameraBtn(AuthButtonStatus::HIDE);
}

StudentSp::StudentSp() : CardFeed(canvas()->studentView()), card_(canvas()->studentView()) {}

void StudentSp::constructed() {
    CardFeed::constructed();
    card_->onVideoNumClickFunc = {this, &StudentSp::requestPicker};
}

void StudentSp::setData(std::shared_ptr<UserVO> user) {
    CardFeed::setData(user);
    if (user)
        dispatchEvent(GetUserStreamEvent{GetUserStreamEvent::GET_AUDIO_STREAM, user->userId});
}

// With an empty card the request still goes out, with userId 0.
void StudentSp::requestPicker() {
    StudentSpEvent request{StudentSpEvent::CLICK_PAGE};
    request.userId = userId();
    dispatchEvent(request);
}

void StudentSp::setPageLabel(int count) {
    card_->updateVideoNum(count);
}

void StudentSpMediator::onRegister() {
    addContextListener(StudentSpEvent::SET_USER, [this](const StudentSpEvent& event) { view().setData(event.uservo); });
    // Without a user the card is emptied, and no audio is asked for.
    addContextListener(UserEvent::UPDATE_VIDEO_USER,
                       [this](const UserEvent& event) { view().setData(event.user ? event.user->uservo() : nullptr); });
    addContextListener(UserModelEvent::UPDATE_VIDEO_USER_NUM,
                       [this](const UserModelEvent& event) { view().setPageLabel(event.videoNum); });
    forwardToBus({StudentSpEvent::CLICK_PAGE, StudentSpEvent::SETHUABI, StudentSpEvent::SETSOUND,
                  StudentSpEvent::SETVIDEO, GetUserStreamEvent::GET_AUDIO_STREAM});
}

// The user must not be null, as the id is read from it.
void VideoUserListItem::clickHandler(const std::shared_ptr<UserVO>& user) {
    dispatchEvent(VideoUserListItemEvent{VideoUserListItemEvent::CLICK, user->userId});
}

void VideoUserList::createChildren() {
    // The item shows nothing itself. It is added as a child so that its mediator can pass the pick
    // on.
    const auto item = addChild(make<VideoUserListItem>());
    picker()->setOnItemClick({item.get(), &VideoUserListItem::clickHandler});
    picker()->setOnClosedFunc({this, [this] { dispatchEvent(VideoUserListEvent{VideoUserListEvent::CLOSED}); }});
}

void VideoUserList::setData(const std::vector<std::shared_ptr<UserVO>>& users) {
    picker()->update(users);
}

void VideoUserListMediator::onRegister() {
    addContextListener(VideoUserListEvent::UPDATE,
                       [this](const VideoUserListEvent& event) { view().setData(event.uservos); });
    // Translated, not forwarded: the bus hears CLOSE_VIDEO_LIST of the left view instead of the
    // list's own CLOSED.
    addViewListener(VideoUserListEvent::CLOSED, [this] { dispatch(LeftViewEvent{LeftViewEvent::CLOSE_VIDEO_LIST}); });
}

} // namespace velquo
