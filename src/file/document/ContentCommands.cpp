/*
 * Handles what follows the loading of a document's content. The load commands check that the
 * content is of the expected kind, wrap it in a container where it needs one and pass it on as a
 * completed load. Once a container reports that it is ready or has moved, the last two commands
 * bring the file model up to date first and then dispatch the document's new state.
 */
#include "file/document/ContentCommands.h"

#include "app/log/Logger.h"
#include "events/packer/PackFileEvents.h"
#include "file/container/KidsAnmContainer.h"
#include "file/container/PPTContainer.h"
#include "file/container/VqPPTContainer.h"
#include "paint/PaintEvents.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/MovieClip.h"
#include "view/model/IUIModel.h"

#include <numbers>

namespace velquo {
namespace {

/// The position with which an opener marks the state of a document that has just become ready. It travels as 2.
constexpr double READY_POSITION = std::numbers::e;

PackFileToServerSyncFileStateEvent stateOf(const std::shared_ptr<DocumentVO>& document) {
    return {PackFileToServerSyncFileStateEvent::SYNC_FILE_STATE, document};
}

} // namespace

void LoadCompleteCommand::show(std::shared_ptr<Node> content) const {
    dispatch(FileLoadEvent{FileLoadEvent::LOAD_COMPLETE, event().file, event().path, std::move(content)});
}

void NormalSwfLoadCompleteCommand::execute() {
    DocumentVO& document = *event().file;
    document.isKids = document.fileName.contains("_tl");
    document.loadCompleted = true;
    const auto movie = std::dynamic_pointer_cast<MovieClip>(event().content);
    // Content that is not a movie is shown as it came, without page handling.
    show(movie ? make<kidsAnmContainer>(movie, document.id) : event().content);
}

void ImageLoadCompleteCommand::execute() {
    if (!std::dynamic_pointer_cast<Bitmap>(event().content)) {
        Logger::warn("ImageLoadCompleteCommand: the content is not a picture");
        Logger::warn("ImageLoadCompleteCommand content: " + event().path);
    } else if (event().path == fileModel->getContentPath(event().file->id)) {
        // The document may have been given another path while this picture was loading; a picture
        // that no longer matches is dropped without a log entry.
        show(event().content);
    }
}

void PPTLoadCompleteCommand::execute() {
    if (const auto player = std::dynamic_pointer_cast<PresentationPlayer>(event().content))
        show(make<PPTContainer>(player, event().file->id));
    else
        Logger::warn("PPTLoadCompleteCommand 非ppt文件！");
}

void VqPPTLoadCompleteCommand::execute() {
    // For this kind the content must be null: the container loads its pictures itself, step by
    // step, from the event's path.
    if (event().content) {
        Logger::warn("VqPPTLoadCompleteCommand 加载的文件非ppt文件！");
        return;
    }
    const DocumentVO& document = *event().file;
    uiModel->currentPPT = document.id;
    show(make<VqPPTContainer>(document.id, event().path, document.totalPageNum));
}

void SwfReadyCommand::execute() {
    const int id = event().id;
    const auto document = fileModel->updateFileTotalPage(id, event().totalPageNum);
    if (!document)
        return;
    if (takesFrameTable(*document))
        fileModel->updateTotalFrames(id, event().totalFrames);
    Logger::log_fc("ppt", concat("SwfReadyCommand sync fileId=", id, "page=", document->currentPage,
                                 "frame=", document->currentFrame));
    // The user who opened the document sends out its state; the sync below is dispatched for
    // everyone.
    if (userModel->isSelf(document->openUserId)) {
        document->currentPosition = READY_POSITION;
        dispatch(stateOf(document));
    }
    dispatch(FileEvent{FileEvent::SYNC, id, document});
}

void SwfChangeCommand::execute() {
    const SwfFileEvent& report = event();
    const auto document = fileModel->getDocument(report.id);
    if (!document)
        return;
    const bool isPageChange = report.type() == SwfFileEvent::PAGE_CHANGE;
    // Runs ahead of the check below, so the frame count is also kept for reports that go no
    // further. With counts of 3 and 5, page 1 sets 5; a page outside the table leaves the old
    // count.
    if (isPageChange && 0 <= report.page && report.page < std::ssize(report.totalFrames))
        document->totalFrames = report.totalFrames[report.page];
    // A page change goes on only for the user who opened the document, since other clients reach
    // the same pages in their own playback. Other reports marked for the server, such as the frame
    // at which a movie was stopped, pass whoever opened it.
    if (!report.toServer || (isPageChange && !userModel->isSelf(document->openUserId)))
        return;

    // The first page change turns an open document into a playing one; any other status is left
    // alone.
    if (isPageChange && document->documentStatus() == FileStatus::OPEN)
        fileModel->updateFileStatus(report.id, FileStatus::PLAY);
    fileModel->jumpTo(report.id, report.page);
    fileModel->updateFileCurrentFrame(report.id, report.frame);
    Logger::log_fc("swf", concat("SwfChangeCommand id:", report.id, " status=", document->status,
                                 "type:", std::string_view(report.type())));
    dispatch(stateOf(document));
    // The paint layer is sent the page as the model holds it after the jump, not the one in the
    // report.
    dispatch(PaintEvent{PaintEvent::PAINT_SET_PAGE, document->currentPage, report.id, document->currentPage});
}

} // namespace velquo
