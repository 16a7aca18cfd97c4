/*
 * Represents one participant by a shared record and turns each request, change or announcement
 * into an event. Requests to the server send without touching the record, changes write the record
 * first and then send, and announcements only send. All of them end in `sendEvent`, which wraps
 * the event in a notice from this user.
 */
#include "session/user/User.h"

#include "events/packer/PackUserEvents.h"
#include "session/user/UserEvent.h"

namespace velquo {

// The record must not be null, since its id is read at once. The user shares it with the caller
// rather than copying it.
void User::setUservo(std::shared_ptr<UserVO> record) {
    record_ = std::move(record);
    userId_ = record_->userId;
}

// Writes into the existing record, so everyone holding it sees the update. The cached `userId_` is
// not refreshed here, so the incoming record must belong to the same user.
void User::updateUserVO(const UserVO& record) {
    UserVO merged = record;
    // The current last room is put back first, so that `setLastRoomId` works from it rather than
    // from the incoming value already copied into `merged`.
    merged.lastRoomId = record_->lastRoomId;
    merged.setLastRoomId(record.lastRoomId);
    *record_ = std::move(merged);
}

void User::updateNames(const UserVO& record) {
    record_->nickName = record.nickName;
    record_->userName = record.userName;
}

void User::joinRoom(int roomId) {
    using Request = PackUserToServerJoinRoomEvent;
    // Takes the last room from the record at the moment of the call, so any change to it must come
    // before the request.
    sendEvent(Request{Request::TO_SERVER_JION_ROOM, userId_, roomId, record_->lastRoomId});
}

void User::leaveRoom(int roomId) {
    PackUserCmd_2 leave;
    leave.leaveUserId = userId_;
    leave.leaveRoomId = roomId;
    sendEvent(PackUserToServerEvent{PackUserToServerEvent::TO_SERVER_LEAVE_ROOM, leave});
}

void User::sendVideoOn(bool isOn) {
    sendEvent(PackUserToServerSynVideoEvent{PackUserToServerSynVideoEvent::TO_SERVER_SYN_VIDEO, userId_, isOn});
}

void User::sendSpeakOn(bool isOn) {
    sendEvent(PackUserToServerSynAudioEvent{PackUserToServerSynAudioEvent::TO_SERVER_SYN_AUDIO, userId_, isOn});
}

void User::selectVideoUser(int userId, std::shared_ptr<IUser> user) {
    record_->lastVideoUserId = userId;
    // The notice carries the id and object of the user being watched, not of this one; the watcher
    // is named by the wrapper that `sendEvent` adds.
    UserEvent notice{UserEvent::UPDATE_VIDEO_USER, userId};
    notice.user = std::move(user);
    sendEvent(std::move(notice));
}

void User::updateVideoOn(bool isOn) {
    record_->isVideoOn = isOn;
    sendEvent(UserEvent{UserEvent::UPDATE_VIDEO_ON, userId_, isOn});
}

void User::updateSpeakOn(bool isOn, bool isSelf) {
    // Stored before sending, so that a listener reading the record finds the new state.
    record_->isSpeakOn = isOn;
    UserEvent notice = stateNotice(UserEvent::UPDATE_SPEAK_ON, isOn, isSelf);
    // Speaking and the right to speak are separate: the notice reports the right as it stands now,
    // whatever `isOn` says.
    notice.hasSpeakAuth = authController_.audioAuth();
    sendEvent(std::move(notice));
}

void User::updateVideoAuth(bool isOn) {
    sendEvent(UserEvent{UserEvent::UPDATE_VIDEO_AUTH, userId_, isOn});
}

// The record and the rights stay untouched here, so a caller that has not made the change itself
// would announce a state that does not hold.
void User::updateAudioAuth(bool isOn, bool isSelf) {
    sendEvent(stateNotice(UserEvent::UPDATE_SPEAK_AUTH, isOn, isSelf));
}

void User::updatePaintAuth(bool isOn, bool isSelf) {
    sendEvent(stateNotice(UserEvent::UPDATE_PAINT_AUTH, isOn, isSelf));
}

void User::updateChatAuth(bool isOn) {
    sendEvent(UserEvent{UserEvent::UPDATE_CHAT_AUTH, userId_, isOn});
}

void User::updateJoinRoom(int roomId, int selfRoomId) {
    UserEvent notice = roomNotice(UserEvent::UPDATE_JOIN_ROOM, roomId);
    notice.selfRoomId = selfRoomId;
    sendEvent(std::move(notice));
}

void User::updateLeaveRoom(int roomId) {
    sendEvent(roomNotice(UserEvent::UPDATE_LEAVE_ROOM, roomId));
}

void User::updateIsHost(bool isHost) {
    UserEvent notice{UserEvent::UPDATE_IS_HOST, userId_, isHost};
    // The host, join and leave notices carry the user object as well as the id, so listeners need
    // not look it up.
    notice.user = shared(this);
    sendEvent(std::move(notice));
}

// Leaves `user` unset, unlike `roomNotice`; the sender can still be found in the wrapper.
UserEvent User::stateNotice(EventType type, bool isOn, bool isSelf) const {
    UserEvent notice{type, userId_, isOn};
    notice.isSelf = isSelf;
    return notice;
}

UserEvent User::roomNotice(EventType type, int roomId) {
    UserEvent notice{type, userId_};
    notice.user = shared(this);
    notice.roomId = roomId;
    return notice;
}

// Takes the event by reference to the base type, so the concrete event reaches listeners whole
// instead of being cut down to an `Event`.
void User::sendEvent(Event&& event) {
    UserEvent wrapper{UserEvent::SEND_EVT, userId_};
    wrapper.user = shared(this);
    // Only the address is stored, and the event is usually a temporary that dies when the calling
    // statement ends. A listener must use it during the dispatch and copy whatever it wants to
    // keep.
    wrapper.sendEvent = &event;
    dispatchEvent(wrapper);
}

} // namespace velquo
