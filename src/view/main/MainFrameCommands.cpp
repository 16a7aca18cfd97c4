/*
 * Turns keys, buttons and room changes into notices on the bus, changes to the UI model or further
 * commands. These commands keep no state of their own; what lasts is in the UI model.
 */
#include "view/main/MainFrameCommands.h"

#include "app/log/Logger.h"
#include "app/login/LogoutCommands.h"
#include "chat/events/ChatOutputEvents.h"
#include "file/document/FileScaleCommands.h"
#include "file/events/MediaEvents.h"
#include "paint/PaintEvents.h"
#include "paint/view/PaintViewEvents.h"
#include "view/main/MainFrameEvents.h"
#include "view/model/IUIModel.h"

namespace velquo {

void ClearAllViewCommand::execute() {
    dispatch(ChatOutPanelEvent{ChatOutPanelEvent::CLEAR});
    dispatch(FileViewEvent{FileViewEvent::CLEAR});
    dispatch(PaintViewEvent{PaintViewEvent::CLEAR});
    dispatch(MediaPlayerEvent{MediaPlayerEvent::CLOSE});
}

void ColumnToggleCommand::execute() {
    // The centre is told to resize first, so that the document is then fitted to the new width.
    dispatch(MainViewEvent{MainViewEvent::RESIZE_CENTER_VIEW});
    const FileScaleStatus mode = uiModel->fileScaleStatus;
    // Just these two modes follow the column; in any other the document keeps its scale.
    if (mode == UIConstants::FILE_SCALE_AUTO || mode == UIConstants::FILE_SCALE_HORIZONTAL)
        run<ChangeFileScaleCommand>();
}

void KeyBoardCommand::execute() {
    const QString& key = event().value;
    Logger::log("按键:" + key);
    if (key == KeyboardType::TAB)
        dispatch(MainViewEvent{MainViewEvent::HIDE_OR_SHOW_CHILDREN});
    else if (key == KeyboardType::ESC)
        dispatch(PaintEvent{PaintEvent::PAINT_BRUSH_SELECT_CANCEL});
}

void HideOrShowChildrenCommand::execute() {
    uiModel->hideOrShowChildren();
}

void TopHideBtnClickCommand::execute() {
    // Raises the same notice as the Tab key, so both take one path.
    dispatch(MainViewEvent{MainViewEvent::HIDE_OR_SHOW_CHILDREN});
}

void TopButtonExitCommand::execute() {
    run<AskToLogOutCommand>();
}

} // namespace velquo
