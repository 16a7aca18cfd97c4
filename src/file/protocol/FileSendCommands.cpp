/*
 * Turns local requests about files into records for the server. Each command copies what its event
 * carries into a fresh record and sends it once. Adding and removing take the whole addressing
 * from the request and use `sendAsIs`; the others fill in fewer fields and use `send`. The sync
 * and update commands send nothing if their event has no file.
 */
#include "file/protocol/FileSendCommands.h"

#include "platform/base/Numbers.h"

namespace velquo {
namespace {

/// A record that goes out in the name, for the room and to the users that the request gives.
template <typename Record>
Record addressedLike(const auto& request) {
    // Copies the addressing alone; the caller must still add the files or the file id. The record
    // type needs all five of these fields.
    Record record;
    record.forwardType = request.forwardType;
    record.forwardUserList = request.forwardList;
    record.userId = request.userId;
    record.roomId = request.roomId;
    record.listId = request.listId;
    return record;
}

// Shared by the sync and the progress report, which differ in forwarding and command type.
// `commandType` keeps the record's default here.
PackFileCmdIn_4 mediaState(const MediaVO& media, PackCommandForwardType forwardType) {
    PackFileCmdIn_4 record;
    record.forwardType = forwardType;
    record.fileId = media.id;
    record.status = media.mediaStatus();
    record.seekTime = media.seekTime;
    record.sequence = media.sequence;
    return record;
}

} // namespace

void SeFileAssignFileCommand::execute() {
    PackFileCmdIn_1 record;
    record.fileId = event().fileId;
    record.targetRoomId = event().roomId;
    record.isAssgin = event().isAssgin;
    send(record);
}

void SeFileAddFileCommand::execute() {
    auto record = addressedLike<PackFileCmdIn_2>(event());
    record.list = event().files;
    sendAsIs(record);
}

void SeFileRemoveFileCommand::execute() {
    auto record = addressedLike<PackFileCmdIn_5>(event());
    record.fileId = event().fileId;
    sendAsIs(record);
}

// Sends the document as it stands when the command runs, so changes to page or frame must be made
// in the record beforehand.
void SeFileSyncFileStateCommand::execute() {
    const auto& document = event().file;
    if (!document)
        return;
    PackFileCmdIn_3 record;
    record.fileId = document->id;
    record.status = document->documentStatus();
    record.totalPageNum = document->totalPageNum;
    record.totalFrames = document->totalFrames;
    record.currentPage = document->currentPage;
    record.currentFrame = document->currentFrame;
    record.currentPosition = toInt32(document->currentPosition);
    record.slideStr = document->slideStr;
    send(record);
}

void SeFileSyncMediaStateCommand::execute() {
    if (!event().file)
        return;
    auto record = mediaState(*event().file, event().forwardType);
    send(record);
}

void SeFileUpdateMediaStateCommand::execute() {
    if (!event().file)
        return;
    auto record = mediaState(*event().file, PackCmdInVO::FORWARD_IN_CLASSROOM);
    // The record type is the one used for a play state, so the command type has to be replaced for
    // it to count as a progress report.
    record.commandType = codeOf(PackFileType::UPDATE_MEDIA_FILE_STATE);
    send(record);
}

} // namespace velquo
