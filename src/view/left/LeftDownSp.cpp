/*
 * Connects the bus with the own card, the marquee and the user list. LeftDownSp creates the three
 * adapters, and their mediators translate bus events into calls on them. Switches on the own card
 * go back to the bus as requests. The user list adapter keeps its users, so that a departure can
 * be taken out without a new list.
 */
#include "view/left/LeftDownSp.h"

#include "app/VqViewManager.h"
#include "app/log/Logger.h"
#include "media/binders/UserAudio.h"
#include "media/user/UserMediaEvents.h"
#include "session/user/UserEvent.h"
#include "session/user/UserModelEvents.h"
#include "view/mview/VqListUserCanvas.h"
#include "view/mview/VqUserCanvas.h"
#include "view/mview/cards/VqUserMessageView.h"
#include "view/mview/cards/VqUserSelfView.h"
#include "view/mview/parts/LevelMeters.h"

namespace velquo {
namespace {

// The kind of switch picks the event type, its direction sets one flag. CAMERA_ON gives SETVIDEO
// with isOpenVideo true and isOpenSound false, though the microphone may well be on, so only the
// flag that fits the type means anything. userId stays 0.
OneselfSpEvent requestFor(VqUserSelfView::Switched switched) {
    using enum VqUserSelfView::Switched;
    OneselfSpEvent request{switched == MICROPHONE_ON || switched == MICROPHONE_OFF ? OneselfSpEvent::SETSOUND
                                                                                   : OneselfSpEvent::SETVIDEO};
    request.isOpenSound = switched == MICROPHONE_ON;
    request.isOpenVideo = switched == CAMERA_ON;
    return request;
}

} // namespace

void OneselfSp::constructed() {
    KxSprite::constructed();
    card_ = std::shared_ptr(VqViewManager::userView)->selfView();
    headIcon_ = addChild(make<HeadIcon>(card_));
    audio_ = addChild(make<UserAudio>());
    // The own card brings its level meter along, where CardFeed has to make one.
    audio_->setSoundPlaySp(card_->soundPlaySp());
}

void OneselfSp::setData(const UserVO& user) {
    card_->setUser(user);
    // The default icon is in place before the head icon drops an old photo and asks for the next.
    card_->setDefaultIcon(isTeacherSide(user.role) ? VqUserSelfView::DefaultIcon::TEACHER
                                                   : VqUserSelfView::DefaultIcon::BOY);
    headIcon_->setUserId(user.userId);
    audio_->setUserId(user.userId);
    dispatchEvent(GetUserStreamEvent{GetUserStreamEvent::GET_AUDIO_STREAM, user.userId});
}

void OneselfSp::setVideoBtnAndSoundBtn(AuthButtonStatus videoId, AuthButtonStatus soundId) {
    card_->updateBtns(videoId, soundId);
    // The callback is set here and nowhere else in the class, so before the first update a switch
    // sends no request.
    card_->clickFun = {this, [this](VqUserSelfView::Switched switched) { dispatchEvent(requestFor(switched)); }};
}

void OneselfSp::updateAudioOnly(AuthButtonStatus soundId) {
    card_->updateAudioOnly(soundId);
}

void OneselfSpMediator::onRegister() {
    addContextListener(OneselfSpEvent::UPDATE, [this](const OneselfSpEvent& event) {
        // UPDATE must carry a user, since uservo is dereferenced here.
        view().setData(*event.uservo);
        view().setVideoBtnAndSoundBtn(event.cameraBtnStatus, event.audioBtnStatus);
    });
    forwardToBus({OneselfSpEvent::SETSOUND, OneselfSpEvent::SETVIDEO, GetUserStreamEvent::GET_AUDIO_STREAM});
}

MarqueeSp::MarqueeSp() : marquee_(std::shared_ptr(VqViewManager::userView)->messageView()) {}

void MarqueeSp::setData(const MessageVO& message) {
    marquee_->onMesssage(message);
}

void MarqueeSp::setPerpsonLabel(int count) {
    marquee_->setPerpsonLabel(count);
}

void MarqueeSpMediator::onRegister() {
    addContextListener(MessageEvent::MARQUEE, [this](const MessageEvent& event) { view().setData(event.msgVo); });
    // Lists of group rooms are passed over, so the marquee keeps the last count of the main room.
    addContextListener(UserListEvent::UPDATE_LIST, [this](const UserListEvent& event) {
        if (event.roomId == RoomConstants::MAIN_ROOM_ID)
            view().setPerpsonLabel(event.allNum);
    });
}

TheUserListSp::TheUserListSp() : panel_(VqViewManager::listUserView) {}

void TheUserListSp::upDateList(std::vector<std::shared_ptr<UserVO>> list) {
    users_ = std::move(list);
    panel_->update(users_);
}

void TheUserListSp::leaveUser(int userId) {
    // The panel is refreshed only if somebody was really removed, so a second report of the same
    // departure changes nothing.
    if (std::erase_if(users_, [userId](const auto& user) { return user->userId == userId; }) > 0)
        panel_->update(users_);
}

void TheUserListSpMediator::onRegister() {
    addContextListener(UserListEvent::UPDATE_LIST, &TheUserListSpMediator::onList);
    addContextListener(UserEvent::UPDATE_LEAVE_ROOM, [this](const UserEvent& event) { onUserGone(event.userId); });
    addContextListener(UserModelEvent::BE_REMOVED, [this](const UserModelEvent& event) { onUserGone(event.userId); });
}

void TheUserListSpMediator::onList(const UserListEvent& event) {
    // Each list sets the flag, whatever its room. A group room's list only clears it and leaves
    // the shown users alone; the next main room list sets it again and replaces them all. Before
    // the first list it is false, so departures are ignored.
    inMainRoom_ = event.roomId == RoomConstants::MAIN_ROOM_ID;
    if (!inMainRoom_)
        return;
    Logger::log_fc("user", concat("user list of room ", event.roomId, ": ", event.userlist.size()));
    view().upDateList(event.userlist);
}

void TheUserListSpMediator::onUserGone(int userId) {
    // Departures skipped here are made up for by the next main room list, which comes whole.
    if (inMainRoom_)
        view().leaveUser(userId);
}

void LeftDownSp::constructed() {
    KxSprite::constructed();
    addChild(make<OneselfSp>());
    addChild(make<MarqueeSp>());
    addChild(make<TheUserListSp>());
}

} // namespace velquo
