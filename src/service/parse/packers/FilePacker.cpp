/*
 * Converts file commands between records and payload bytes. On writing, the command picks the
 * record type, and the cast to it stands inside that command's case. On reading, a result struct
 * is built and dispatched in the command's event. The readers fill their structs in braces, which
 * C++ evaluates left to right, so the order of the members is the order of the bytes. Request and
 * reply of one command can differ in layout, so compare the two switches case by case.
 */
#include "app/log/Logger.h"
#include "events/packer/PackFileEvents.h"
#include "platform/base/Numbers.h"
#include "service/parse/packers/ModulePackers.h"
#include "service/parse/packers/SharedRecords.h"

namespace velquo {

namespace {

void writeAddedFiles(const PackFileCmdIn_2& added, ByteBuffer& out) {
    out.writeI32(added.roomId).writeI32(added.listId);
    // The tail of a file record depends on the file's type, so the records in one list can differ
    // in length.
    out.writeList(added.list, [](ByteBuffer& list, const auto& file) { PackFileUtils::onFilePack(*file, list); });
}

void writeDocumentState(const PackFileCmdIn_3& state, ByteBuffer& out) {
    out.writeI32(state.fileId).writeI8(codeOf(state.status)).writeI16(state.totalPageNum).writeI16(state.totalFrames);
    out.writeI16(state.currentPage).writeI16(state.currentFrame).writeF32(state.currentPosition);
    out.writeI32(state.userId).writeUtf(state.slideStr);
}

// Serves both media commands on the way out, whereas the replies part: `readMediaState` ends with
// a user id, `readMediaProgress` with two times.
void writeMediaState(const PackFileCmdIn_4& state, ByteBuffer& out) {
    out.writeI32(state.fileId).writeI8(codeOf(state.status)).writeF32(state.seekTime).writeI32(state.sequence);
    out.writeI32(state.userId);
}

PackFileCmdOt_1 readAssignment(ByteBuffer& in) {
    // The reply has the text `fileRoomIds` before the flag, which the outgoing ASSIGN_FILE payload
    // lacks.
    return {.fileId = in.readI32(), .roomId = in.readI32(), .fileRoomIds = in.readUtf(), .isAssgin = in.readBool()};
}

std::shared_ptr<FileVO> readAddedFile(ByteBuffer& in) {
    // A record cut short after its id still yields a file, since `onFileUnPack` catches the buffer
    // error; a missing id throws.
    auto file = PackFileUtils::onFileUnPack(in);
    Logger::log("FilePacker  addFile fileId=" + QString::number(file->id) + "pathurl=" + Logger::quote(file->pathUrl));
    return file;
}

AddedFiles readAddedFiles(ByteBuffer& in) {
    in.skip(4); // The room id.
    return {.listId = in.readI32(), .files = in.readList(readAddedFile)};
}

PackFileCmdOt_3 readDocumentState(ByteBuffer& in) {
    // Mirrors `writeDocumentState`: id in bytes 0 to 3, status in 4, four 16-bit numbers in 5 to
    // 12, position in 13 to 16, user id in 17 to 20, then the text. The position arrives as a
    // float and is kept as a whole number.
    return {.id = in.readI32(),
            .status = FileStatus{in.readI8()},
            .totalPageNum = in.readI16(),
            .totalFrames = in.readI16(),
            .currentPage = in.readI16(),
            .currentFrame = in.readI16(),
            .currentPosition = toInt32(in.readF32()),
            .openUserId = in.readI32(),
            .slideStr = in.readUtf()};
}

PackFileCmdOt_4 readMediaState(ByteBuffer& in) {
    return {.id = in.readI32(),
            .status = MediaStatus{in.readI8()},
            .seekTime = in.readF32(),
            .sequence = in.readI32(),
            .openUserId = in.readI32()};
}

PackFileCmdOt_7 readMediaProgress(ByteBuffer& in) {
    return {.id = in.readI32(),
            .status = MediaStatus{in.readI8()},
            .seekTime = in.readF32(),
            .sequence = in.readI32(),
            .maxTime = in.readF32(),
            .minTime = in.readF32()};
}

} // namespace

void FilePacker::writePayload(const PackCmdInVO& record, ByteBuffer& out) const {
    using enum PackFileType;
    switch (PackFileType{record.commandType}) {
    case ASSIGN_FILE: {
        const auto& assignment = as<PackFileCmdIn_1>(record);
        out.writeI32(assignment.fileId).writeI32(assignment.targetRoomId).writeBool(assignment.isAssgin);
        break;
    }
    case ADD_FILE: writeAddedFiles(as<PackFileCmdIn_2>(record), out); break;
    case SYNC_DOC_FILE_STATE: writeDocumentState(as<PackFileCmdIn_3>(record), out); break;
    case SYNC_MEDIA_FILE_STATE:
    case UPDATE_MEDIA_FILE_STATE: writeMediaState(as<PackFileCmdIn_4>(record), out); break;
    case REMOVE_FILE: {
        const auto& removal = as<PackFileCmdIn_5>(record);
        out.writeI32(removal.listId).writeI32(removal.fileId);
        break;
    }
    // Asks with the key alone; the reply brings a key followed by the file id.
    case FILE_ID_CREATE: out.writeUtf(as<PackFileCmdIn_8>(record).key); break;
    default: break;
    }
}

void FilePacker::readPayload(int commandType, const ByteBaseCommandData&, ByteBuffer& in) {
    using enum PackFileType;
    switch (PackFileType{commandType}) {
    case ASSIGN_FILE:
        dispatch(PackFileAssignFileEvent{PackFileAssignFileEvent::ASSIGN_FILE, readAssignment(in)});
        break;
    case ADD_FILE: dispatch(PackFileAddFileEvent{PackFileAddFileEvent::ADD_FILE, readAddedFiles(in)}); break;
    case SYNC_DOC_FILE_STATE:
        dispatch(PackFileSyncFileStateEvent{PackFileSyncFileStateEvent::SYNC_FILE_STATE, readDocumentState(in)});
        break;
    case SYNC_MEDIA_FILE_STATE:
        dispatch(PackFileSyncMediaStateEvent{PackFileSyncMediaStateEvent::SYNC_MEDIA_STATE, readMediaState(in)});
        break;
    case REMOVE_FILE:
        // List id first, then file id, as in the outgoing removal.
        dispatch(
            PackFileEvent{PackFileEvent::REMOVE_FILE, RemovedFile{.listId = in.readI32(), .fileId = in.readI32()}});
        break;
    case UPDATE_MEDIA_FILE_STATE:
        dispatch(
            PackFileUpdateMediaStateEvent{PackFileUpdateMediaStateEvent::UPDATE_MEDIA_STATE, readMediaProgress(in)});
        break;
    case FILE_ID_CREATE:
        dispatch(
            PackFileEvent{PackFileEvent::CREATE_FILEID, PackFileCmdOt_8{.key = in.readUtf(), .fileId = in.readI32()}});
        break;
    default: break;
    }
}

void FilePacker::logError(int code) const {
    Logger::error("error", "FilePacker Error code " + QString::number(code));
}

} // namespace velquo
