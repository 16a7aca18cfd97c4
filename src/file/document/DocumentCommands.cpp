/*
 * Carries a document through opening, showing again and closing. Opening and syncing look the
 * document up by the event's file id, pick a route by its file type, and ask the loader for
 * content or tell a container its page and frame. Content arrives later, in the completion event
 * handed over with the request. Closing resets the shared focus and cancels loading only when no
 * other document is open. The Vq commands replace the presentation route and add steps around the
 * base commands.
 */
#include "file/document/DocumentCommands.h"

#include "app/log/Logger.h"
#include "file/document/FilePlayerCommands.h"
#include "paint/PaintEvents.h"
#include "platform/device/System.h"
#include "view/model/IUIModel.h"

namespace velquo {
namespace {

bool isShownAsPictures(FileType type) {
    return type == FileType::PDF || type == FileType::PICTURE_PACKAGE || type == FileType::PICUTURE ||
           type == FileType::OFFICE;
}

// Uses the presentation's one `remoteUrl`, not the path that `requestContent` looks up, and goes
// round the loader.
FileLoadEvent presentationPictures(const std::shared_ptr<DocumentVO>& document) {
    return FileLoadEvent{FileLoadEvent::LOAD_PPT_COMPLETE, document, document->remoteUrl};
}

} // namespace

void DocumentCommand::requestContent(const Document& document) const {
    const auto path = fileModel->getContentPath(document->id);
    if (!path) {
        Logger::error("file", concat("file ", document->id, " has no web address for page ", document->currentPage));
        return;
    }
    // Both notices carry the document and the address asked for, so a receiver can tell which
    // request has ended even if the document has since changed page.
    const auto endingIn = [&](EventType completion) {
        return LoadNotices{std::make_shared<FileLoadEvent>(FileLoadEvent::LOAD_START, document, *path),
                           std::make_shared<FileLoadEvent>(completion, document, *path)};
    };
    switch (document->fileType) {
    case FileType::NORMAL_FLASH:
        resModel->getMovieClip(*path, endingIn(FileLoadEvent::LOAD_NORMAL_SWF_COMPLETE));
        break;
    case FileType::PRESENTER_FLASH: resModel->getPPT(*path, endingIn(FileLoadEvent::LOAD_PPT_COMPLETE)); break;
    // An office file ends as an image, not as a presentation, in line with `isShownAsPictures`.
    // PDF and picture types take the default branch.
    case FileType::OFFICE: resModel->getOffice(*path, endingIn(FileLoadEvent::LOAD_IMAGE_COMPLETE)); break;
    default: resModel->getBitmap(*path, endingIn(FileLoadEvent::LOAD_IMAGE_COMPLETE)); break;
    }
}

void DocumentCommand::syncContainer(const DocumentVO& document) const {
    SwfFileEvent sync{SwfFileEvent::SYNC, document.id, document.currentPage, document.currentFrame};
    sync.isplay = document.fileType == FileType::NORMAL_FLASH && document.isPlay;
    dispatch(sync);
}

void OpenFileCommand::execute() {
    const int id = event().fileId;
    // Filled in here because `VqOpenFileCommand` tests it after this method returns.
    event().file = fileModel->getFile(id);
    setFocusDocumentId(id);
    if (!event().file)
        Logger::error("file", concat("OpenFileCommand: file==null ", id));
    const auto document = fileModel->getDocument(id);
    if (!document)
        return;

    // Copied before `open`, so the drawing events sent before and after it name the same page.
    const int page = document->currentPage;
    dispatch(PaintEvent{PaintEvent::SET_PAINT_PAGE_INDEX, {}, id, page});
    Logger::log_fc("file",
                   concat("Lib OpenFileCommand fileId:", id, "path:", fileModel->getContentPath(id).value_or("")));
    open(document);
    dispatch(SetPaintIndexEvent{SetPaintIndexEvent::SET_PAINT_INDEX, id, page});
    dispatch(PaintToolEvent{PaintToolEvent::OPEN_FILE, id, page});
}

void OpenFileCommand::open(const Document& document) {
    if (document->fileType == FileType::NORMAL_FLASH) {
        const FileStatus status = document->documentStatus();
        document->isKids = true;
        // OPEN counts as playing, just as PLAY does; a document with the status PAUSE is loaded
        // with `isPlay` false.
        document->isPlay = status == FileStatus::OPEN || status == FileStatus::PLAY;
        requestContent(document);
    } else if (document->fileType == FileType::PRESENTER_FLASH) {
        document->isPPT = true;
        openPresentation(document);
    } else if (isShownAsPictures(document->fileType)) {
        // The page count and page number go to the view at once, without waiting for the picture.
        requestContent(document);
        fileModel->updateFileTotalPage(document->id, document->totalPageNum);
        fileModel->updateFileCurrentPage2View(document->id);
    }
}

void SyncFileCommand::execute() {
    const int id = event().fileId;
    const auto document = fileModel->getDocument(id);
    if (!document)
        return;
    Logger::log_fc("file", concat("SyncFileCommand : fileId", id, "page:", document->currentPage,
                                  "frame:", document->currentFrame, "totalFrams:", document->totalFrames,
                                  "path:", fileModel->getContentPath(id).value_or("")));

    if (document->fileType == FileType::NORMAL_FLASH) {
        syncOrLoad(document);
    } else if (document->fileType == FileType::PRESENTER_FLASH) {
        document->isPPT = true;
        syncPresentation(document);
    } else if (isShownAsPictures(document->fileType)) {
        // Requested on every sync, even when `isShown` is set, because the picture has to match
        // the current page.
        requestContent(document);
        if (document->fileType == FileType::OFFICE)
            fileModel->updateFileTotalPage(id, document->totalPageNum);
        fileModel->updateFileCurrentPage2View(id);
    }
    dispatch(PaintEvent{PaintEvent::PAINT_SET_PAGE, document->currentPage, id, document->currentPage});
}

void SyncFileCommand::syncOrLoad(const Document& document) {
    // A new container asks for another sync when it is ready.
    if (event().isShown)
        syncContainer(*document);
    else
        requestContent(document);
}

void CloseFileCommand::execute() {
    const int id = event().fileId;
    const auto document = fileModel->getDocument(id);
    if (document) {
        fileModel->updateFileStatus(id, FileStatus::CLOSE);
        // TEACHER_BTN_CLICK jumps to these two values, so a later showing must not inherit them.
        document->teacherPageId = 0;
        document->teacherFrameId = 0;
    }
    // The focus, the drawing tools and the loading now belong to the other document, so they are
    // left alone.
    if (isAnotherDocumentOpen(id))
        return;

    // Also done when the id has no document; only the drawing events depend on one.
    setFocusDocumentId(0);
    if (document) {
        dispatch(PaintToolEvent{PaintToolEvent::CLOSE_FILE, id});
        dispatch(PaintEvent{PaintEvent::PAINT_BRUSH_SELECT_CANCEL});
    }
    dispatch(FileLoadEvent{FileLoadEvent::CANCEL_LOADING});
    // Its pages are megabytes each, freed on this thread and decoded on another.
    System::current().reclaimMemory();
}

void VqOpenFileCommand::execute() {
    // Must run first: it sets `event().file` and the focus document that `FilePlayerUpdateCommand`
    // reads.
    OpenFileCommand::execute();
    // A change of room has hidden the page player, and a group's document is opened by this event alone.
    if (event().file)
        run<FilePlayerUpdateCommand>();
}

void VqOpenFileCommand::openPresentation(const Document& document) {
    // The load event goes first so that a container can exist by the time the sync is heard.
    dispatch(presentationPictures(document));
    dispatch(FileEvent{FileEvent::SYNC, document->id, document});
}

void VqSyncFileCommand::syncPresentation(const Document& document) {
    // Unlike `syncOrLoad`, this sends the page and frame in both cases, right after asking for a
    // new container too.
    if (!event().isShown)
        dispatch(presentationPictures(document));
    syncContainer(*document);
}

void VqCloseFileCommand::execute() {
    // Settled before the base command changes the file's status and sends its closing events.
    if (!isAnotherDocumentOpen(event().fileId))
        uiModel->currentPPT = 0;
    CloseFileCommand::execute();
}

} // namespace velquo
