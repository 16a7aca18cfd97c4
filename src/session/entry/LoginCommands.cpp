/*
 * Takes the user from the media connections through the login to a room. ConnectServiceCommand
 * opens the connections, and FMSNetConnectSuccessed notes each success in flags of the system
 * model. Once the flags that the login waits for are all set, RequestLoginCommand sends out the
 * event type that SeMeetingConnectCommand turns into a socket and a login packet.
 * ReMeetingConnectedCommand stores the reply, and CheckMeetingStatusAndJoinRoom picks the room
 * from the stored session status and user record, so it depends on the reply having been stored.
 */
#include "session/entry/LoginCommands.h"

#include "app/log/Logger.h"
#include "app/storage/FlashCookie.h"
#include "media/connection/IStreamService.h"
#include "media/room/RoomStreamCommands.h"
#include "media/user/UserMediaEvents.h"
#include "platform/time/Clock.h"
#include "service/constants/StreamConstants.h"
#include "service/parse/JsonParser.h"
#include "session/meeting/IMeetingModel.h"
#include "session/setting/SystemModel.h"
#include "tools/screenshare/ScreenShareCommands.h"

#include <QJsonArray>

namespace velquo {
namespace {

/// Whether playing and publishing have a connection each.
bool connectionsAreSplit() {
    return SystemModel::ncnum == StreamConst::NC_PP_NUM;
}

bool audioIsUp(const ISystemModel& system) {
    // With split connections both flags must be set; otherwise the push flag is ignored, since no
    // separate publishing connection is opened.
    return system.audioNcSuccessed() && (!connectionsAreSplit() || system.audioPushSuccessed());
}

bool videoIsUp(const ISystemModel& system) {
    return system.videoNcSuccessed() && (!connectionsAreSplit() || system.videoPushSuccessed());
}

// In GROUP_STATUS a lastRoomId of 7 gives room 7. A room id of 0, or any status other than these
// two, gives the main room.
int roomToJoin(MeetingStatus status, const UserVO& self) {
    const int roomId = status == MeetingStatus::MAIN_STATUS    ? self.roomId
                       : status == MeetingStatus::GROUP_STATUS ? self.lastRoomId
                                                               : 0;
    return roomId == 0 ? RoomConstants::MAIN_ROOM_ID : roomId;
}

} // namespace

bool mediaConnectionsAreUp(const ISystemModel& system) {
    return audioIsUp(system) && videoIsUp(system);
}

void ConnectServiceCommand::execute() {
    const auto meeting = meetingModel->meetingVO();
    // The split way does not look at the flags and never logs in from here; the login follows from
    // FMSNetConnectSuccessed.
    if (connectionsAreSplit()) {
        connectSplit(meeting->audioFMS_url, StreamConst::audioFMS);
        connectSplit(meeting->videoFMS_url, StreamConst::videoFMS);
        return;
    }

    if (systemModel->audioNcSuccessed())
        run<InitUsersAudioCommand>();
    else
        streamService->connect(meeting->audioFMS_url, StreamConst::audioFMS);
    if (!systemModel->videoNcSuccessed())
        streamService->connect(meeting->videoFMS_url, StreamConst::videoFMS);
    // Needed when both connections were up beforehand: nothing is connected then, so no success
    // event would lead to the login.
    if (mediaConnectionsAreUp(*systemModel))
        run<RequestLoginCommand>();
}

// The suffix lets FMSNetConnectSuccessed tell from the name alone which half of the pair has come
// up.
void ConnectServiceCommand::connectSplit(const QString& url, const QString& name) {
    streamService->connect(url, name + StreamConst::PULL);
    streamService->connect(url, name + StreamConst::PUSH);
}

void FMSNetConnectSuccessed::execute() {
    const QString& name = event().name;
    const bool publishesOnly = name.endsWith(StreamConst::PUSH);
    // A connection that comes back while the class goes on needs no second login.
    const bool wereUp = mediaConnectionsAreUp(*systemModel);
    // Compares only the beginning, because a split connection's name carries a suffix after the
    // base name.
    if (name.startsWith(StreamConst::audioFMS)) {
        publishesOnly ? systemModel->setAudioPushSuccessed(true) : systemModel->setAudioNcSuccessed(true);
        if (audioIsUp(*systemModel))
            audioFmsSuccessed();
    } else if (name.startsWith(StreamConst::videoFMS)) {
        publishesOnly ? systemModel->setVideoPushSuccessed(true) : systemModel->setVideoNcSuccessed(true);
        if (videoIsUp(*systemModel))
            videoFmsSuccessed();
    } else {
        // The screen connection sets no flag and returns early, so the login never waits for it.
        if (name == StreamConst::screenFMS)
            screenFmsSuccessed();
        return;
    }

    // Logs in only on the step from incomplete to complete. With split connections the first three
    // successes do nothing here and the fourth logs in; a repeated success whose flag is still set
    // finds wereUp true and does not.
    if (!wereUp && mediaConnectionsAreUp(*systemModel))
        run<RequestLoginCommand>();
}

// Before the login has succeeded, the connection is only noted in its flag and no user's audio is
// started.
void FMSNetConnectSuccessed::audioFmsSuccessed() {
    if (!systemModel->loginSuccessed())
        return;
    Logger::log_fc("audio", "FMSNetConnectSuccessed InitUsersAudioCommand");
    run<InitUsersAudioCommand>();
}

void FMSNetConnectSuccessed::videoFmsSuccessed() {
    if (systemModel->loginSuccessed())
        run<InitUsersVideoCommand>();
}

void FMSNetConnectSuccessed::screenFmsSuccessed() {
    run<CheckScreenShareCommand>();
}

void RequestLoginCommand::execute() {
    const UserVO& self = *userModel->userself()->uservo();
    const MeetingVO& meeting = *meetingModel->meetingVO();
    Logger::log(concat("[登录] ConnectServiceCommand 请求连接Socket user=", JsonParser::toString(self),
                       "meeting=", JsonParser::toString(meeting)));
    dispatch(PackMeetingToServerEvent{PackMeetingToServerEvent::CONNECT, self, meeting});
}

void SeMeetingConnectCommand::execute() {
    PackMeetingCmd_1 login;
    login.userVo = event().userVo;
    login.meetingVo = event().meetingVo;
    login.userId = login.userVo.userId;

    // The socket is opened before the packet is sent, because the login belongs on this new socket
    // and not on an earlier one.
    socketService->connect(login.meetingVo.remote_url, login.meetingVo.remote_port);
    Logger::log("[登录][lib] SeMeetingConnectCommand 请求登录会议:" + JsonParser::toString(login));
    sendAsIs(login);
}

void ReMeetingConnectedCommand::execute() {
    // Throws std::bad_variant_access if the event carries anything other than a login reply.
    const auto& reply = std::get<LoginReply>(event().obj);
    Logger::log("[登录][lib] ReMeetingConnectedCommand " + Logger::quote(JsonParser::toString(reply)));
    // Must come before storeOwnUser, since it decides by the camera state in the old record, which
    // the reply's record is about to replace.
    closeOwnVideo();
    storeOwnUser(reply.user);
    storeSessionState(reply);
}

/// A login after a lost socket shows the camera as off, so it must not go on sending. Room entry opens it again if the
/// server still has it on.
void ReMeetingConnectedCommand::closeOwnVideo() {
    const auto self = userModel->userself();
    if (!self->uservo()->isVideoOn)
        return;
    self->updateVideoOn(false);
    dispatch(UserVideoEvent{UserVideoEvent::CLOSE, self->userId()});
}

// Takes the record by value so that it can set lastRoomId to the room the server named; a class in
// groups then leads back to that room.
void ReMeetingConnectedCommand::storeOwnUser(UserVO record) {
    record.setLastRoomId(record.roomId);
    if (record.role != UserRoleType::EMBED_GUEST)
        return userModel->updateUserVO(record.userId, record);

    // A guest gets its id from the server.
    FlashCookie::setValue(FlashCookie::USER_ID, QJsonArray{Clock::now().toMSecsSinceEpoch(), record.userId});
    // Removes the entry under the old id while userself still points to it; after the next line
    // that id could no longer be read from there.
    userModel->removeUser(userModel->userself()->userId());
    userModel->setUserself(userModel->addUser(record));
}

void ReMeetingConnectedCommand::storeSessionState(const LoginReply& reply) {
    MeetingVO& meeting = *meetingModel->meetingVO();
    meeting.status = reply.currentClassMode;
    meeting.currentSessionMode = reply.currentSessionMode;
    meeting.mode = reply.mode;

    // The mode overrides what the reply's setting says in these two bits, so that just one of them
    // is set: video for VIDEO_TEACHING, audio for any other mode.
    const bool byVideo = reply.mode == TeachingMode::VIDEO_TEACHING;
    meeting.setting = withBit(reply.setting, GlobalSettingConst::VIDEO_TEACHING, byVideo);
    // Starts from meeting.setting and not from reply.setting, which would lose the video bit
    // chosen one line above.
    meeting.setting = withBit(meeting.setting, GlobalSettingConst::AUDIO_TEACHING, !byVideo);
}

void CheckMeetingStatusAndJoinRoom::execute() {
    const auto self = userModel->userself();
    // Cleared before joining, so a media connection that comes up in the meantime does not start
    // the users' audio or video through FMSNetConnectSuccessed.
    systemModel->setLoginSuccessed(false);
    self->joinRoom(roomToJoin(meetingModel->meetingVO()->status, *self->uservo()));
}

} // namespace velquo
