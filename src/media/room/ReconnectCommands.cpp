/*
 * Follows the media connections down and back up. The connection's name in the event decides
 * whether sound or picture is concerned: a loss refreshes the own card, a long outage opens an
 * alert, and a return closes it and reopens streams. What to reopen comes from the stream model's
 * record of interrupted streams and from the room's users, since the commands hand nothing to one
 * another.
 */
#include "media/room/ReconnectCommands.h"

#include "app/config/LanguageUtil.h"
#include "media/connection/IStreamService.h"
#include "media/room/CardRefreshCommands.h"
#include "media/stream/IStreamModel.h"
#include "media/stream/StreamUtil.h"
#include "service/constants/StreamConstants.h"
#include "session/alert/AlertEvent.h"
#include "session/meeting/IMeetingModel.h"
#include "session/setting/ISystemModel.h"

namespace velquo {

// Matches by prefix, so a name that goes on after the audio or video constant still counts.
std::optional<StreamMedia> MediaOutageCommand::carriedMedia() const {
    if (event().name.startsWith(StreamConst::audioFMS))
        return StreamMedia::AUDIO;
    if (event().name.startsWith(StreamConst::videoFMS))
        return StreamMedia::VIDEO;
    return std::nullopt;
}

// Dereferences the meeting record, so isInClass() must have held before.
QString MediaOutageCommand::streamOf(int userId, StreamMedia media) const {
    return StreamUtil::getStreamId(*meetingModel->meetingVO(), userId, media);
}

bool MediaOutageCommand::isInClass() const {
    return userModel->userself() && meetingModel->meetingVO() && systemModel->loginSuccessed();
}

void MediaInterruptedCommand::execute() {
    const auto media = carriedMedia();
    if (!media || !isInClass())
        return;
    // The registry hears of its streams' end in a later turn; the cards are told now.
    if (*media == StreamMedia::AUDIO)
        dispatch(UserAudioEvent{UserAudioEvent::UPDATE, ownId()});
    else
        dispatch(UserVideoEvent{UserVideoEvent::UPDATE, ownId()});
    run<UpdateSelfSpCommand>();
}

// MediaRestoredCommand closes the alert by this same name, so the two must agree.
void MediaStillDownCommand::execute() {
    dispatch(AlertEvent{AlertEvent::OPEN, AlertVO{.type = AlertKind::SERVER_DOZE,
                                                  .depictStr = LanguageUtil::getText(111119),
                                                  .typeArr = {{AlertButtonKind::BUTTON_CONFIRM}},
                                                  .name = ALERT_NAME}});
}

void MediaRestoredCommand::execute() {
    const auto isDown = [this](const QString& name) { return streamService->isReconnecting(name); };
    // Tested before the medium is looked at, so the screen share's return can close the alert too.
    // If audio is back while video is still reconnecting, the alert stays.
    if (!isDown(StreamConst::audioFMS) && !isDown(StreamConst::videoFMS) && !isDown(StreamConst::screenFMS))
        dispatch(AlertEvent{AlertEvent::CLOSE, MediaStillDownCommand::ALERT_NAME});
    // Before the room is entered, its entry opens what it needs.
    if (const auto media = carriedMedia(); media && isInClass())
        reopen(*media);
}

void MediaRestoredCommand::reopen(StreamMedia media) {
    // In a group everybody but trial attendees speaks without being asked, whatever the records say.
    const bool isGroupVoice = media == StreamMedia::AUDIO && !userself()->uservo()->isInMainRoom();
    for (const auto& user : userModel->getRoomUsers(ownRoomId())) {
        const QString id = streamOf(user->userId(), media);
        const bool wanted = streamModel->wasInterrupted(id) || (isGroupVoice && !user->isTrial());
        // Skips what is live again already, so that no stream is opened twice.
        if (wanted && !streamModel->isLive(id))
            open(user->userId(), media);
    }
    // Turned on while the connection was down.
    if (media == StreamMedia::VIDEO && userself()->uservo()->isVideoOn &&
        !streamModel->isLive(streamOf(ownId(), media)))
        openVideo(ownId());
    // Comes after the reopening, because the own switches follow what is really being sent.
    run<UpdateSelfSpCommand>();
}

void MediaRestoredCommand::open(int userId, StreamMedia media) {
    if (media == StreamMedia::AUDIO)
        switchAudio(userId, true);
    else
        openVideo(userId);
}

} // namespace velquo
