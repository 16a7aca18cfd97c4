/*
 * Turns taps on the page player into changes of the file model and then into events. Paging moves
 * the document in the model and sends a sync, play also sends the state to the server, and pause
 * goes through the container. A tap for an id with no document does nothing.
 */
#include "file/document/FilePlayerCommands.h"

#include "app/log/Logger.h"
#include "events/packer/PackFileEvents.h"
#include "file/events/FileEvents.h"

namespace velquo {

void FilePlayerChangePageAndFrame::execute() {
    const int id = event().fileId;
    const auto document = fileModel->getDocument(id);
    if (!document)
        return;
    // Set before `move`, which may replace it with PLAY for a page chosen in a movie; the other
    // order would lose that.
    fileModel->updateFileStatus(id, FileStatus::SYNC);
    const int pageBefore = document->currentPage;
    const int frameBefore = document->currentFrame;
    move(*document);
    // A tap that moves nothing stops here, unless the frame was 0. Unchanged at page 3, frame 2,
    // it sends no sync; unchanged at page 3, frame 0, it still does.
    if (document->currentPage == pageBefore && document->currentFrame == frameBefore && frameBefore != 0)
        return;

    dispatch(FileEvent{FileEvent::SYNC, id, document});
    if (document->fileType != FileType::NORMAL_FLASH && !document->isKids)
        Logger::log_fc("swf", concat("FilePlayerChangePageAndFrame", id, " status=", document->status));
}

// Relies on `document` being the record that the model changes: the log lines here and the
// comparison in `execute` read the new page from it.
void FilePlayerChangePageAndFrame::move(const DocumentVO& document) {
    const EventType type = event().type();
    const auto logPage = [&](const char* step) { Logger::log_fc("file", concat(step, document.currentPage)); };
    if (type == FilePlayerEvent::NEXT_PAGE) {
        fileModel->nextPage(document.id);
        logPage("[文档]下一页:");
    } else if (type == FilePlayerEvent::PREV_PAGE) {
        fileModel->prevPage(document.id);
        logPage("[文档]上一页:");
    } else if (type == FilePlayerEvent::NEXT_FRAME) {
        fileModel->nextFrame(document.id);
        logPage("[文档]点击帧 页:");
    } else if (type == FilePlayerEvent::UP_FRAME) {
        fileModel->prevFrame(document.id);
        logPage("[文档]点击帧 页:");
    } else if (type == FilePlayerEvent::CLICK_COMBOBOX) {
        if (document.isKids)
            fileModel->updateFileStatus(document.id, FileStatus::PLAY);
        fileModel->jumpTo(document.id, event().pageId);
        logPage("[文档]跳转页:");
    } else if (type == FilePlayerEvent::TEACHER_BTN_CLICK) {
        fileModel->jumpTo(document.id, document.teacherPageId);
        // Stored after the jump, so the teacher's frame holds whatever frame the jump leaves.
        fileModel->updateFileCurrentFrame(document.id, document.teacherFrameId);
    }
}

void FilePlayerUpdateCommand::execute() {
    const auto self = userModel->userself();
    // A user who may page but is not in the own room gets neither event, so the player stays as it
    // is.
    if (!self || !self->authController()->checkFilePlayAuth().auth)
        dispatch(FilePlayerEvent{FilePlayerEvent::CLOSE});
    else if (ownRoom())
        dispatch(FilePlayerEvent{FilePlayerEvent::OPEN, focusDocumentId(), fileModel->getFile(focusDocumentId())});
}

void FilePlayerPlayBtnClick::execute() {
    const auto document = fileModel->getDocument(event().fileId);
    if (!document)
        return;
    // Stored first, so that the sync and the server both get a document that is already playing.
    fileModel->updateFileStatus(document->id, FileStatus::PLAY);
    dispatch(FileEvent{FileEvent::SYNC, document->id, document});
    dispatch(PackFileToServerSyncFileStateEvent{PackFileToServerSyncFileStateEvent::SYNC_FILE_STATE, document});
}

void FilePlayerPauseBtnClick::execute() {
    const auto document = fileModel->getDocument(event().fileId);
    if (!document)
        return;
    fileModel->updateFileStatus(document->id, FileStatus::PAUSE);
    dispatch(SwfFileEvent{SwfFileEvent::SYNC, document->id, SwfFileEvent::STOP_AND_REPORT, -1});
}

} // namespace velquo
