/*
 * Applies the server's news of users who leave a room, raise a hand or lose their connection.
 * Leaving a room keeps the user in the model and changes only the room's list and the record,
 * whereas a dropped connection removes the user through RemoveUserCommand. The own user is treated
 * apart: leaving closes all streams, and a reported drop is ignored.
 */
#include "session/presence/PresenceCommands.h"

#include "app/log/Logger.h"
#include "media/stream/IStreamModel.h"
#include "media/user/UserMediaEvents.h"
#include "session/meeting/IMessageModel.h"
#include "session/setting/ISystemModel.h"
#include "session/user/IUserModel.h"

namespace velquo {

void ReUserLeaveRoomCommand::execute() {
    const auto [userId, roomId] = std::get<PackUserOut_2>(event().out);
    const QString notice = concat("用户离开房间:", userId, "房间id:", roomId);
    const auto user = userModel->getUser(userId);
    if (!user)
        return Logger::log_fc("user", notice + "但是没有这个用户");

    UserVO& record = *user->uservo();
    Logger::log_fc("user", concat(notice, "uservo.roomId=", record.roomId, "上一个房间id:", record.lastRoomId));
    if (userModel->isSelf(userId))
        selfLeave();
    else
        otherLeave(*user, roomId);
    // Done after the leave handlers, which therefore still find the user listed in the room.
    record.setLastRoomId(roomId);
    userModel->removeRoomUId(roomId, userId);
}

void ReUserLeaveRoomCommand::selfLeave() {
    systemModel->setLoginSuccessed(false);
    streamModel->closeAll();
}

void ReUserLeaveRoomCommand::otherLeave(IUser& user, int roomId) {
    user.updateLeaveRoom(roomId);
    // Streams and raised hands are cleared only for the room that the own user is in; for other
    // rooms the update above is enough.
    if (roomId != userModel->userself()->roomId())
        return;

    // By the flags and not by the rights: in a group room users speak without holding the right.
    const QString closing = concat("ReUserLeaveRoomCommand 关闭流:", user.userId());
    if (user.uservo()->isSpeakOn) {
        Logger::log_fc("audio", closing);
        dispatch(UserAudioEvent{UserAudioEvent::CLOSE, user.userId()});
    }
    if (user.uservo()->isVideoOn) {
        Logger::log_fc("video", closing);
        dispatch(UserVideoEvent{UserVideoEvent::CLOSE, user.userId()});
    }
    userModel->stopHandsUp(user.roomId(), user.userId());
}

void ReUserSyncHandsUpCommand::execute() {
    const auto [roomId, userId, isHandsUp] = std::get<PackUserOut_15>(event().out);
    Logger::log(concat("ReUserSyncHandsUpCommand handsup 收到举手通知:", userId, "举手:", isHandsUp));
    if (isHandsUp)
        userModel->startHandsUp(roomId, userId);
    else
        userModel->stopHandsUp(roomId, userId);
}

void ReMeetingDisconnectCommand::execute() {
    Logger::log("[lib] ReMeetingDisconnectCommand 用户断开与会议的连接");
    const auto [roomId, userId] = std::get<DroppedUser>(event().obj);
    // News of the own earlier socket. Without its user in the model the client could send nothing.
    if (userModel->isSelf(userId))
        return;

    // The user and the room comparison are taken before the removal, because the marquee line and
    // the check below still need them afterwards.
    const auto user = userModel->getUser(userId);
    const bool wasInOwnRoom = user && roomId == userModel->userself()->roomId();
    if (wasInOwnRoom)
        userModel->stopHandsUp(user->roomId(), userId);
    run<RemoveUserCommand>(userId);
    if (wasInOwnRoom) {
        messageModel->sendMarqueeMsg(*user->uservo(), MarqueeText::DROPPED_OUT);
        // Sent after the removal, so whoever answers the check no longer finds the dropped user in
        // the model.
        dispatch(UserVideoEvent{UserVideoEvent::CHECK_SECOND_USER, userId});
    }
}

// The removed user's flags decide which streams to close; if the id is unknown, none are.
void RemoveUserCommand::execute() {
    if (const auto user = userModel->removeUser(userId_)) {
        if (user->uservo()->isVideoOn)
            dispatch(UserVideoEvent{UserVideoEvent::CLOSE, userId_});
        if (user->uservo()->isSpeakOn)
            dispatch(UserAudioEvent{UserAudioEvent::CLOSE, userId_});
    }
    // Tested whether or not a user was removed, since the model holds the instructor separately
    // and would otherwise go on returning the one who left.
    if (const auto instructor = userModel->instructor(); instructor && instructor->userId() == userId_)
        userModel->setInstructor(nullptr);
}

} // namespace velquo
