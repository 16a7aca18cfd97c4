/*
 * Decides which page the canvas shows and whether its stored commands must be requested. Most
 * paths lead to SetPaintIndexCommand, which resets the canvas, shows what the model holds and asks
 * for the rest. The model's fetched flag is what keeps a page that has already arrived from being
 * requested again.
 */
#include "paint/commands/PaintPageCommands.h"

#include "app/log/Logger.h"
#include "events/packer/PackFileEvents.h"
#include "events/packer/PackPaintEvents.h"
#include "file/model/IFileModel.h"
#include "paint/model/PaintModel.h"
#include "platform/base/Concat.h"

namespace velquo {

void PaintInitCommand::execute() {
    const auto board = fileModel->getDocument(FilePaintConstant::BLACKBOARD_FILE_ID);
    if (!board) {
        Logger::error("paint", "The room's files lack the whiteboard");
        return;
    }
    dispatch(SetPaintIndexEvent{SetPaintIndexEvent::SET_PAINT_INDEX, board->id, board->currentPage});
    dispatch(PaintGetCommandEvent{PaintGetCommandEvent::PAINT_GET_COMMAND, board->id, board->currentPage});
}

void PaintForgetCommand::execute() {
    // This drops the fetched flags along with the drawings, so the next visit to a page requests
    // it again.
    paintModel->cleanPaintData();
}

void SetPaintIndexCommand::execute() {
    const int fileId = event().fileId;
    const int page = event().filePage;
    if (fileId == FilePaintConstant::BLACKBOARD_FILE_ID)
        dispatch(PaintEvent{PaintEvent::SYNC_PAINT_PAGE, {}, fileId, page});
    // The reset goes out before the objects, so that they are drawn after it. An empty page gets
    // the reset alone.
    dispatch(PaintEvent{PaintEvent::PAINT_RESET_CMD, page, fileId, page});

    if (const auto& objects = paintModel->getPaintById(fileId, page); !objects.empty())
        dispatch(PaintEvent{PaintEvent::PAINT_PAGE_CHANGLE, objects, fileId, page});
    refreshCounts(fileId, page);
    // Own changes made before the fetch are already on display by now; the stored commands follow
    // when the reply comes.
    if (!paintModel->isFetched(fileId, page))
        dispatch(PaintGetCommandEvent{PaintGetCommandEvent::PAINT_GET_COMMAND, fileId, page});
}

void PaintGetCommand::execute() {
    // The flag turns true when a reply is accepted, not when the request leaves, so a page may be
    // requested again while its reply is under way.
    if (!paintModel->isFetched(event().fileId, event().filePage))
        dispatch(
            PackPaintToServerGetCmdsEvent{PackPaintToServerGetCmdsEvent::GET_CMDS, event().fileId, event().filePage});
}

void PaintCheckPageDataCommand::execute() {
    dispatch(PaintGetCommandEvent{PaintGetCommandEvent::PAINT_GET_COMMAND, event().fileId, event().filePage});
    dispatch(SetPaintIndexEvent{SetPaintIndexEvent::SET_PAINT_INDEX, event().fileId, event().filePage});
}

void PaintSetPageCommand::execute() {
    const int fileId = event().fileId;
    const int page = event().filePage;
    // Only the whiteboard is moved in the file model and announced to the room from here; for
    // other files the page is just synced and shown.
    if (fileId == FilePaintConstant::BLACKBOARD_FILE_ID) {
        fileModel->jumpTo(fileId, page);
        dispatch(PaintOpenToCmdEvent{PaintOpenToCmdEvent::OPEN, page});
    }
    dispatch(PaintEvent{PaintEvent::SYNC_PAINT_PAGE, {}, fileId, page});
    dispatch(SetPaintIndexEvent{SetPaintIndexEvent::SET_PAINT_INDEX, fileId, page});
}

void PaintOpenCommand::execute() {
    // A fresh object describes the whiteboard, so the document held by the file model is not
    // altered. Fields not set here go out with their defaults.
    const auto board = std::make_shared<DocumentVO>();
    board->id = FilePaintConstant::BLACKBOARD_FILE_ID;
    board->fileType = FileType::DRAFT;
    board->totalPageNum = FilePaintConstant::TOTAL_DRAFT_PAGE;
    board->currentPage = event().filePage;
    Logger::log_fc("swf", concat("PaintOpenCommand id:", board->id, " status=", board->status));
    dispatch(PackFileToServerSyncFileStateEvent{PackFileToServerSyncFileStateEvent::SYNC_FILE_STATE, board});
}

void UpdatePageCountCommand::execute() {
    const int fileId = event().fileId;
    const int page = event().filePage;
    // A page the model has never heard of gives 0 and 0, and asking does not create it.
    const PaintSteps steps{.redoCount = paintModel->getRedoCount(fileId, page),
                           .undoCount = paintModel->getUndoCount(fileId, page)};
    dispatch(PaintEvent{PaintEvent::PAINT_STEP_CHANGE, steps, fileId, page});
}

} // namespace velquo
