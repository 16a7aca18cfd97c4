/*
 * Carries edits between the canvas, the model and the events meant for the server. The model is
 * always changed first, because the counts and the command to send depend on its new state. Undo
 * and redo send the command that the model hands back, whereas a clear only asks for confirmation
 * and then dispatches a request.
 */
#include "paint/commands/PaintEditCommands.h"

#include "app/config/LanguageUtil.h"
#include "app/log/Logger.h"
#include "events/packer/PackPaintEvents.h"
#include "file/model/IFileModel.h"
#include "paint/model/PaintModel.h"
#include "platform/base/Concat.h"
#include "session/alert/AlertEvent.h"
#include "session/user/IUserModel.h"

namespace velquo {

void UpdtePaintCommand::execute() {
    const auto& command = std::get<CommandVo>(event().data);
    paintModel->updateServicePaintList(command);
    const auto document = fileModel->getDocument(command.fileId);
    // The command is stored either way; for a page that is not current it is drawn later, from the
    // model, when that page is opened.
    if (document && document->currentPage == command.pageIndex)
        dispatch(PaintEvent{PaintEvent::PAINT_DRAW_COMPLETE, command, command.fileId, command.pageIndex});
}

void PaintUpdateListCommand::execute() {
    const auto self = userModel->userself();
    const CommandVo command{.roomId = self ? toText(self->roomId()) : QString{},
                            .fileId = event().fileId,
                            .pageIndex = event().filePage,
                            .actionType = "1",
                            .frame = currentFrame(),
                            .paints = std::get<std::vector<PaintVO>>(event().data)};
    paintModel->updatePaintList(command);
    refreshCounts(command.fileId, command.pageIndex);
    dispatch(PackPaintToServerLiveEvent{PackPaintToServerLiveEvent::PAINT_LIVE, command});
}

int PaintUpdateListCommand::currentFrame() const {
    const auto document = fileModel->getDocument(event().fileId);
    if (!document)
        return 0;
    // The frame is 0 without a document, the current frame for PRESENTER_FLASH and -1 for other
    // file types.
    return document->fileType == FileType::PRESENTER_FLASH ? document->currentFrame : -1;
}

void PaintHistoryCommand::step(HistoryAction action) {
    const int fileId = event().fileId;
    const int page = event().filePage;
    // The command can be present but empty, when somebody else has deleted all that the step
    // edited. There is then nothing to draw or send, but the step has still changed stacks, so the
    // counts are refreshed regardless: 3 to undo and 0 to redo become 2 and 1.
    if (const auto command = paintModel->redoUndoExect(action, fileId, page); command && !command->paints.empty()) {
        dispatch(PaintEvent{PaintEvent::PAINT_REDO_UNDO, *command, fileId, page});
        dispatch(PackPaintToServerLiveEvent{PackPaintToServerLiveEvent::PAINT_LIVE, *command});
    }
    refreshCounts(fileId, page);
}

void PaintClearAllCommand::execute() {
    // The ids are captured by value because the answer comes after execute has returned.
    const auto confirm = [this, fileId = event().fileId, page = event().filePage] { requestClear(fileId, page); };
    dispatch(
        AlertEvent{AlertEvent::OPEN, AlertVO{.title = LanguageUtil::getText(560),
                                             .depictStr = LanguageUtil::getText(337),
                                             .typeArr = {{AlertButtonKind::BUTTON_CONFIRM, strongly(this, confirm)},
                                                         {AlertButtonKind::BUTTON_CANCEL}},
                                             .closeIsShow = true}});
}

void PaintClearAllCommand::requestClear(int fileId, int page) {
    // Looked up only after the answer, since the file may have gone while the question was open.
    const auto document = fileModel->getDocument(fileId);
    if (!document) {
        Logger::error("paint", concat("The file to clear is gone: ", fileId));
        return;
    }
    dispatch(PackPaintToServerClearCmdEvent{PackPaintToServerClearCmdEvent::CLEAR_PAINT_CMD, fileId, page,
                                            document->currentFrame});
}

} // namespace velquo
