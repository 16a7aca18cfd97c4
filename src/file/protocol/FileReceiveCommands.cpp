/*
 * Applies file messages that arrive from the session to the file model, then announces the result
 * on the event bus. Document and media states go into the held record first and are dispatched
 * afterwards, so listeners find the model up to date. Removal runs the other way round: the close
 * events go out while the record can still be looked up. Room membership is written through the
 * model's owner calls, and a document's open or close also moves the own room's focus.
 */
#include "file/protocol/FileReceiveCommands.h"

#include "app/log/Logger.h"
#include "file/document/FilePlayerCommands.h"
#include "file/events/FileEvents.h"
#include "file/events/MediaEvents.h"
#include "paint/PaintEvents.h"
#include "service/parse/JsonParser.h"

namespace velquo {
namespace {

// Statuses other than OPEN and CLOSE become SYNC, so listeners treat them as a change to a
// document that is already showing.
EventType eventTypeOf(FileStatus status) {
    switch (status) {
    case FileStatus::OPEN: return FileEvent::OPEN;
    case FileStatus::CLOSE: return FileEvent::CLOSE;
    default: return FileEvent::SYNC;
    }
}

} // namespace

// Ends without an event if the id is not held or does not name a document. Otherwise the order is
// model, focus, `updateUI`, event; the override of `updateUI` and the event's listeners rely on
// the steps before them.
void ReFileSyncFileStateCommand::execute() {
    const PackFileCmdOt_3& state = event().result;
    Logger::log("[文件][lib] ReFileSyncFileStateCommand result=" + Logger::quote(JsonParser::toString(state)));
    const auto document = fileModel->getDocument(state.id);
    if (!document)
        return;
    apply(state, *document);

    // The blackboard only needs its paint page set. Returning here keeps it from taking the room's
    // focus, and no page player or document event follows.
    if (state.id == FilePaintConstant::BLACKBOARD_FILE_ID) {
        dispatch(SetPaintIndexEvent{SetPaintIndexEvent::SET_PAINT_INDEX, state.id, state.currentPage});
        return;
    }
    // A close resets the focus to 0 only if no other document is open. With documents 3 and 8
    // open, closing 3 leaves the focus as it is.
    if (state.status == FileStatus::OPEN)
        setFocusDocumentId(state.id);
    else if (state.status == FileStatus::CLOSE && !isAnotherDocumentOpen(state.id))
        setFocusDocumentId(0);
    updateUI();
    dispatch(FileEvent{eventTypeOf(state.status), state.id, document});
    Logger::log_fc("ppt",
                   concat("file ", state.id, " page=", document->currentPage, " frame=", document->currentFrame));
}

// The page count must be set before the jump, because paging stays within the document: with 5
// pages held and a state of page 8 of 10, jumping first could not reach page 8. The frame is set
// after the jump, so the sender's frame is the one that remains.
void ReFileSyncFileStateCommand::apply(const PackFileCmdOt_3& state, DocumentVO& document) {
    document.openUserId = state.openUserId;
    document.totalFrames = state.totalFrames;
    document.teacherPageId = state.currentPage;
    document.teacherFrameId = state.currentFrame;
    fileModel->updateFileStatus(state.id, state.status);
    fileModel->updateFileTotalPage(state.id, state.totalPageNum);
    fileModel->jumpTo(state.id, state.currentPage);
    fileModel->updateFileCurrentFrame(state.id, state.currentFrame);
    Logger::log_fc("swf", concat("file ", state.id, " status=", state.status));
    Logger::log_fc("同步页数", concat(state.currentPage, "/", state.totalPageNum));
}

// Closing one document leaves the player alone while another is open, by the same test that guards
// the focus.
void ReFileSyncFileStatus4PadCommand::updateUI() {
    const PackFileCmdOt_3& state = event().result;
    if (state.status == FileStatus::OPEN)
        run<FilePlayerUpdateCommand>();
    else if (state.status == FileStatus::CLOSE && !isAnotherDocumentOpen(state.id))
        dispatch(FilePlayerEvent{FilePlayerEvent::CLOSE});
}

// The status is updated before the look-up because the model announces it even for an id that is
// not held. The position and the event need a held media record.
void ReFileSyncMediaStateCommand::execute() {
    const PackFileCmdOt_4& state = event().result;
    Logger::log("[文件][lib] ReFileSyncMediaStateCommand result=" + Logger::quote(JsonParser::toString(state)));
    fileModel->updateFileStatus(state.id, state.status);
    const auto media = fileModel->getMedia(state.id);
    if (!media)
        return;
    media->seekTime = state.seekTime;

    MediaEvent change{state.status == MediaStatus::MEDIA_CLOSE ? MediaEvent::CLOSE : MediaEvent::SYNC, state.id, media};
    // Only a pause or the end of play asks for a seek; in the other states the new `seekTime` is
    // stored without one.
    change.needSeek = state.status == MediaStatus::MEDIA_PAUSE || state.status == MediaStatus::MEDIA_PLAY_END;
    dispatch(change);
}

void ReFileUpdateMediaStateCommand::execute() {
    MediaPlayerEvent progress{MediaPlayerEvent::UPDATE_MAX_MIN};
    progress.maxTime = event().result.maxTime;
    progress.minTime = event().result.minTime;
    dispatch(progress);
}

// Makes the single change first, then sets the whole room list from the message. On removal the
// room is taken out of that list too, so the second call cannot bring it back: rooms 5, 7 and 9
// with 7 removed become 5 and 9.
void ReFileAssignFileCommand::execute() {
    const PackFileCmdOt_1& change = event().result;
    Logger::log("[文件][lib] ReFileAssignFileCommand");
    Logger::log_fc("group", concat("file ", change.fileId, " rooms=", change.fileRoomIds, " assign=", change.isAssgin));

    const QString room = QString::number(change.roomId);
    fileModel->fileOwnerChange(change.fileId, room, Assignment{change.isAssgin});
    QStringList rooms = splitRoomIds(change.fileRoomIds);
    if (!change.isAssgin) {
        // What leaves the main room leaves every room.
        if (change.roomId == RoomConstants::MAIN_ROOM_ID)
            rooms.clear();
        rooms.removeOne(room);
    }
    fileModel->fileOwnersChange(change.fileId, rooms);
}

void ReFileRemoveFileCommand::execute() {
    const auto& removed = std::get<RemovedFile>(event().result);
    Logger::log("[文件][lib] ReFileRemoveFileCommand result=" + Logger::quote(JsonParser::toString(removed)));
    const int fileId = removed.fileId;
    // Id 0 means that nothing has the focus, so it must not match an empty focus and close
    // something. The close events come before `deleteFile`, since afterwards `getFile` would find
    // no record for them to carry.
    if (const auto room = ownRoom(); room && fileId != 0) {
        if (fileId == room->focusDocumentId)
            dispatch(FileEvent{FileEvent::CLOSE, fileId, fileModel->getFile(fileId)});
        if (fileId == room->focusMediaId)
            dispatch(MediaEvent{MediaEvent::CLOSE, fileId, fileModel->getFile(fileId)});
    }
    fileModel->deleteFile(fileId);
}

void ReFileAddFileCommand::execute() {
    Logger::log("[文件][lib] ReFileAddFileCommand result=" + Logger::quote(JsonParser::toString(event().result)));
    const FileList& files = event().result.files;
    for (const auto& file : files) {
        // A file that names no room belongs to the own room. The id is filled in before `addFiles`
        // and the loop below, which uses it as the owner.
        if (file->roomId == 0)
            file->roomId = ownRoomId();
    }
    fileModel->addFiles(files);
    for (const auto& file : files) {
        fileModel->fileOwnerChange(file->id, QString::number(file->roomId), Assignment::ASSIGN);
        // `addFiles` keeps the earlier record of an id that is held already, so the model's record
        // may not be `file`. The room list is therefore read from the held one.
        if (const auto held = fileModel->getFile(file->id))
            fileModel->fileOwnersChange(held->id, held->roomIds);
    }
}

} // namespace velquo
