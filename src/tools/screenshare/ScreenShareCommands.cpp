/*
 * Carries a room's screen share from the server's notice to a playing stream. A notice is first
 * written into the setting of its room and then announced, and the commands built on
 * OwnRoomShareCommand work from that setting, not from the notice. SyncScrrenShareCommand
 * connects, plays or closes, uses ScreenShareModel to remember what it has open, and tells the
 * view through UPDATE_SCREEN_SHARE. The last command goes the other way and sends the own client's
 * record to the server.
 */
#include "tools/screenshare/ScreenShareCommands.h"

#include "app/config/ClientConfig.h"
#include "app/log/Logger.h"
#include "media/connection/IStreamService.h"
#include "media/stream/IStreamModel.h"
#include "media/stream/StreamEvents.h"
#include "media/stream/StreamUtil.h"
#include "service/constants/StreamConstants.h"
#include "service/parse/JsonParser.h"
#include "session/meeting/IMeetingModel.h"
#include "session/room/IRoomSettingModel.h"

#include <QSize>

namespace velquo {

namespace {

/// Every share is shown in these proportions, whatever its notice says.
constexpr QSize SHOWN_SIZE{1024, 768};

/// A share's stream is named by the configured prefix and the id of the user who shares.
bool isSharedBy(const RoomSettingVO& setting, int userId) {
    const QString& prefix = ClientConfig::velquoScreenShare;
    const qsizetype start = setting.screenShareStreamName.indexOf(prefix);
    if (start < 0)
        return false;
    // With a prefix of "share_", the name "share_42" leaves "42" and so belongs to user 42.
    const QString id = setting.screenShareStreamName.sliced(start + prefix.size());
    // The digit test comes first, so a suffix that does not start with a number matches nobody,
    // whatever leadingInteger makes of it.
    return !id.isEmpty() && id.front().isDigit() && leadingInteger(id) == userId;
}

} // namespace

void ReSystemSyncScreenShareCommand::execute() {
    const auto& notice = std::get<PackSystemOut_11>(event().value);
    const auto setting = roomSettingModel->getRoomSettingByRoomId(notice.roomId);
    if (!setting)
        return;
    // All four fields are written before the dispatch, so that a handler reading the setting finds
    // the notice's state and not a mix of old and new.
    setting->isScreenShare = notice.isOn;
    setting->screenWidth = notice.screenWidth;
    setting->screenHeight = notice.screenHeight;
    setting->screenShareStreamName = notice.streamName;
    dispatch(ScreenShareEvent{ScreenShareEvent::SYNC_SCREEN_SHARE});
}

void OwnRoomShareCommand::execute() {
    const auto self = userModel->userself();
    // Without an own user the setting is null too, so this one test also guards the use of self in
    // the body.
    if (const auto setting = self ? roomSettingModel->getRoomSettingByRoomId(self->roomId()) : nullptr)
        apply(*setting, *self->uservo());
}

void CheckScreenShareCommand::apply(const RoomSettingVO& setting, const UserVO& self) {
    // Also for the sharer, who may still be playing the share of the room that it has left.
    dispatch(ScreenShareEvent{ScreenShareEvent::SYNC_SCREEN_SHARE});
    if (setting.isScreenShare && isSharedBy(setting, self.userId))
        dispatch(ScreenShareEvent{ScreenShareEvent::OPEN_SCREEN_SHARE});
}

void SyncScrrenShareCommand::apply(const RoomSettingVO& setting, const UserVO& self) {
    // The sharer is treated like a room without a share, so that it does not play its own screen
    // back.
    if (!setting.isScreenShare || isSharedBy(setting, self.userId)) {
        closePlayed();
        // Sent without a SharedScreen, which makes ScreenShareSpriteMediator drop the video and
        // hide the view.
        dispatch(StreamEvent{StreamEvent::UPDATE_SCREEN_SHARE});
    } else if (streamService->hasConnected(StreamConst::screenFMS)) {
        play(setting.screenShareStreamName, self.role);
    } else if (const auto meeting = meetingModel->meetingVO()) {
        // The connection's success checks the share again.
        streamService->connect(meeting->screenShareFMS_url, StreamConst::screenFMS);
    }
}

void SyncScrrenShareCommand::play(const QString& streamName, UserRoleType ownRole) {
    // Only a stream of another name is closed first. A repeated sync for the same name keeps it
    // and goes through openStream again.
    if (shareModel->playedStreamName != streamName)
        closePlayed();
    // Kept so that closePlayed still knows what to close after the room's setting has moved on to
    // another name.
    shareModel->playedStreamName = streamName;

    StreamSettingVO playing = StreamUtil::newStreamSettingVO(streamName, StreamMedia::BOTH, StreamDirection::PLAY);
    StreamUtil::checkBufferTime(playing, ownRole);
    streamModel->openStream(streamService->getNc(StreamConst::screenFMS), playing);
    dispatch(StreamEvent{StreamEvent::UPDATE_SCREEN_SHARE,
                         SharedScreen{streamModel->getStream(streamName), SHOWN_SIZE.width(), SHOWN_SIZE.height()}});
}

void SyncScrrenShareCommand::closePlayed() {
    // The exchange empties the record while reading it, so a second call finds no name and closes
    // nothing.
    if (const QString played = std::exchange(shareModel->playedStreamName, {}); !played.isEmpty())
        streamModel->closeStream(played);
}

void SeSystemSyncScreenShareCommand::execute() {
    auto& record = std::get<PackSystemCmd_11>(event().vo);
    send(record);
    Logger::log("SeSystemSyncScreenShareCommand :" + JsonParser::toString(record));
}

} // namespace velquo
