#pragma once

#include "platform/wiring/Command.h"
#include "view/main/RootEvent.h"

namespace velquo {

class IUIModel;

/// Empties the chat, the document, the whiteboard and the media bar when the own user changes rooms.
class ClearAllViewCommand : public Command<> {
public:
    void execute() override;
};

/// Fits the document anew after a column beside it has been toggled.
class ColumnToggleCommand : public Command<> {
public:
    void execute() override;

protected:
    Inject<IUIModel> uiModel{this};
};

/// The left column has been toggled.
class LeftViewToogleBtnClick : public ColumnToggleCommand {};

/// The right column has been toggled.
class RightViewToogleBtnClick : public ColumnToggleCommand {};

/// Tab hides or shows the panels; Escape puts the drawing tool down.
class KeyBoardCommand : public Command<RootEvent> {
public:
    void execute() override;
};

/// Flips the UI model's flag for hidden panels.
class HideOrShowChildrenCommand : public Command<> {
public:
    void execute() override;

protected:
    Inject<IUIModel> uiModel{this};
};

/// Asks to hide or show the panels.
class TopHideBtnClickCommand : public Command<> {
public:
    void execute() override;
};

/// Asks whether to leave the class.
class TopButtonExitCommand : public Command<> {
public:
    void execute() override;
};

} // namespace velquo
