/*
 * Keeps the own player in step with the shared record of the room's media file. Opening a file
 * loads its playlist; the player's reports then fill in the record's duration and loaded flag and
 * raise SYNC, which applies the shared status and position. A seek needs the duration and a sync
 * needs the loaded flag, so both have to be stored first. After that, ticks are compared with the
 * record to find the end or hold a pause.
 */
#include "file/media/MediaCommands.h"

#include "app/config/LanguageUtil.h"
#include "app/device/HardWareDevice.h"
#include "app/log/Logger.h"
#include "session/rights/IAuthController.h"

#include <algorithm>
#include <cmath>

namespace velquo {
namespace {

using enum MediaStatus;

constexpr int TICKS_PER_REPORT = 10;

MediaEvent syncWithSeek(const std::shared_ptr<MediaVO>& media) {
    MediaEvent sync{MediaEvent::SYNC, media->id, media};
    sync.needSeek = true;
    return sync;
}

/// False while the duration is unknown. The player could never be held at a position outside the file.
bool cutSeekTimeToDuration(MediaVO& media) {
    // Written this way, the test also turns away NaN, and std::clamp gets an upper bound above its
    // lower one.
    if (!(media.totalTime > 0))
        return false;
    // In a file of 60 s, 75 becomes 60 and -3 becomes 0, in the record itself.
    media.seekTime = std::clamp(media.seekTime, 0.0, media.totalTime);
    return true;
}

} // namespace

void OpenMediaCommand::execute() {
    const auto media = fileModel->getMedia(event().fileId);
    const auto room = ownRoom();
    if (!media || !room)
        return;
    media->hlsStatus = "";
    // Until the load report sets this again, SyncMediaCommand opens the file instead of steering
    // it.
    media->loaded = false;
    event().file = media;
    // Set before the load, since the commands that handle the player's reports look the file up by
    // this id.
    room->focusMediaId = media->id;

    if (const auto path = fileModel->getContentPath(media->id)) {
        player->load(*path, media->id);
        return;
    }
    // The previous file stops, while the focus stays here so that MediaErrorCommand can find the
    // failed one.
    Logger::error("file", concat("Media file ", media->id, " has no usable address"));
    player->close();
    dispatch(MediaStreamEvent{MediaStreamEvent::ERROR});
}

void SyncMediaCommand::execute() {
    const auto media = fileModel->getMedia(event().fileId);
    if (!media)
        return;
    media->hlsStatus = "";
    // The flag alone is not enough: the player may have taken another file since. An empty id
    // never equals a number.
    if (media->loaded && player->id() == media->id)
        apply(*media);
    else
        dispatch(MediaEvent{MediaEvent::OPEN, media->id, media});
}

void SyncMediaCommand::apply(MediaVO& media) {
    const bool needSeek = event().needSeek;
    switch (media.mediaStatus()) {
    case MEDIA_PLAY:
        // Without needSeek, position 0 means a start from the beginning: the player rewinds, then
        // resumes. With 30 it just resumes where it is.
        if (!needSeek && media.seekTime == 0)
            fileModel->updateFileStatus(media.id, MEDIA_PLAY);
        if (needSeek || media.seekTime == 0)
            seek(media);
        if (!needSeek)
            dispatch(MediaStreamEvent{MediaStreamEvent::REMUSE});
        break;
    case MEDIA_PAUSE:
        if (needSeek)
            seek(media);
        dispatch(MediaStreamEvent{MediaStreamEvent::PAUSE});
        break;
    case MEDIA_SEEK_PLAY:
        fileModel->updateFileStatus(media.id, MEDIA_PLAY);
        seek(media);
        // This player may have reached the end, and paused there, before the opener's did.
        dispatch(MediaStreamEvent{MediaStreamEvent::REMUSE});
        break;
    case MEDIA_SEEK_PAUSE:
        // The next tick finds the player at the shared position and pauses it.
        fileModel->updateFileStatus(media.id, MEDIA_PAUSE);
        seek(media);
        break;
    case MEDIA_PLAY_END:
        if (needSeek)
            seek(media);
        break;
    default: break;
    }
}

void SyncMediaCommand::seek(MediaVO& media) {
    if (cutSeekTimeToDuration(media))
        dispatch(MediaStreamEvent::seekTo(media.seekTime));
}

void CloseMediaCommand::execute() {
    const int fileId = event().fileId;
    if (const auto media = fileModel->getMedia(fileId)) {
        media->loaded = false;
        media->seekTime = 0;
        fileModel->updateFileStatus(fileId, MEDIA_CLOSE);
    }
    // A regrouping replaces the rooms before the close arrives, so the player is asked what it holds.
    if (player->id() == fileId)
        player->close();
    // A late close must not clear the focus when another file has taken it.
    if (const auto room = ownRoom(); room && room->focusMediaId == fileId)
        room->focusMediaId = 0;
}

void MediaTotalTimeCommand::execute() {
    const auto media = focusMedia();
    if (!media)
        return;
    media->totalTime = event().duration;
    // There the file counted as loaded before its duration was known, when it could not seek yet.
    if (HardWareDevice::isIos())
        dispatch(syncWithSeek(media));

    MediaPlayerEvent open{MediaPlayerEvent::OPEN};
    open.file = media;
    open.showSyncBtn = steers(*media);
    dispatch(open);
}

void MediaLoadedCommand::execute() {
    const auto media = focusMedia();
    if (!media)
        return;
    // Set before SYNC goes out; otherwise SyncMediaCommand would open the file again instead of
    // applying its status.
    media->loaded = true;
    dispatch(syncWithSeek(media));
    if (userModel->userself()->uservo()->fromType == UserConstants::FROM_PC)
        dispatch(MediaStreamEvent::volumeOf(media->volume));

    MediaPlayerEvent update{MediaPlayerEvent::UPDATE_VOLUME};
    update.volume = media->volume;
    dispatch(update);
}

void MediaTimeCommand::execute() {
    media_ = focusMedia();
    // Skips ticks that belong to another file or come before the duration is known, when the end
    // could not be told.
    if (!media_ || player->id() != media_->id || !cutSeekTimeToDuration(*media_))
        return;
    // In a file of 60 s, a tick at 59.9 ends it and one at 59.7 does not.
    if (isNear(media_->totalTime)) {
        event().time = media_->totalTime;
        fileModel->updateFileStatus(media_->id, MEDIA_PAUSE);
        stopPlayer();
        showEnd();
        return;
    }
    dispatch(MediaPlayerEvent{MediaPlayerEvent::REMOVE_END});
    if (media_->mediaStatus() == MEDIA_PAUSE || media_->mediaStatus() == MEDIA_SEEK_PAUSE)
        holdAtSharedPosition();
    // Must follow the hold: done earlier, the position would be compared with itself and a paused
    // opener would stop anywhere.
    if (isOpener(*media_))
        media_->seekTime = event().time;
    updateButton();
    countTick();
    if (media_->mediaStatus() == MEDIA_PLAY_END)
        showEnd();
}

bool MediaTimeCommand::isNear(double position) const {
    return std::abs(position - event().time) < IMediaStreamModel::POSITION_TOLERANCE;
}

void MediaTimeCommand::stopPlayer() {
    dispatch(MediaPlayerEvent{MediaPlayerEvent::REMOVE_LOADING});
    dispatch(MediaStreamEvent{MediaStreamEvent::PAUSE});
}

void MediaTimeCommand::holdAtSharedPosition() {
    // The player ignores a seek this short, so within the tolerance it is paused instead.
    if (isNear(media_->seekTime))
        stopPlayer();
    else
        dispatch(MediaStreamEvent::seekTo(media_->seekTime));
}

void MediaTimeCommand::countTick() {
    // The counter goes from 9 to 0, and only that step sends a report.
    fileModel->setTimeCount((fileModel->timeCount() + 1) % TICKS_PER_REPORT);
    if (fileModel->timeCount() != 0)
        return;
    // A copy carries the own position, so a viewer's report leaves the shared seekTime alone.
    const auto report = std::make_shared<MediaVO>(*media_);
    report->seekTime = event().time;
    dispatch(PackFileToServerUpdateMediaStateEvent{PackFileToServerUpdateMediaStateEvent::UPDATE_MEDIA_STATE, report});
}

void MediaTimeCommand::showEnd() {
    MediaPlayerEvent end{MediaPlayerEvent::SHOW_END};
    end.enabledReplayBtn = userModel->userself()->authController()->checkFilePlayAuth().auth;
    dispatch(end);
    // Only a user who may play marks the file as ended and sends that. The status is set first,
    // because sendState copies the record.
    if (end.enabledReplayBtn) {
        media_->setStatus(MEDIA_PLAY_END);
        sendState(*media_, PackCommandForwardType::FORWARD_N0_USER);
    }
    updateButton();
}

void MediaTimeCommand::updateButton() {
    MediaPlayerEvent update{MediaPlayerEvent::UPDATE_BTN_STATUS};
    update.file = media_;
    dispatch(update);
}

void MediaErrorCommand::execute() {
    // Kept for confirm(), by which time the room may show another file.
    if (const auto media = focusMedia())
        failedFileId_ = media->id;
    ErrorCommand::execute();
}

AlertVO MediaErrorCommand::alertVo() {
    return {.type = AlertKind::REPEAT, .depictStr = msg(), .typeArr = {confirmButton()}};
}

QString MediaErrorCommand::msg() const {
    return LanguageUtil::getText(574);
}

void MediaErrorCommand::confirm() {
    const auto media = focusMedia();
    if (!media || media->id != failedFileId_)
        return;
    dispatch(MediaEvent{MediaEvent::CLOSE, media->id, media});
    if (isOpener(*media))
        sendState(*media);
}

} // namespace velquo
