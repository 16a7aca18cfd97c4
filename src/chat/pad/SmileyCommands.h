#pragma once

#include "chat/events/ChatToolBarViewEvent.h"
#include "chat/events/SmileyPanelEvents.h"
#include "platform/wiring/Command.h"
#include "service/constants/ChatConstants.h"

namespace velquo {

/// Opens the emotion chooser when it is hidden, and closes it otherwise.
class ChatToolBarSmileyBtnClickCommand : public Command<> {
public:
    void execute() override;
};

/// Opens or closes the emotion chooser as the magic button's state says.
class ChatToolBarMagicBtnClickCommand : public Command<ChatToolBarViewEvent> {
public:
    void execute() override;
};

/// Resets the smiley button and hides the chooser.
class SmileyPanelClickCloseCommand : public Command<> {
public:
    void execute() override;
};

/// Resets the magic button and hides the chooser.
class MagicSmileyPanelClickCloseCommand : public Command<> {
public:
    void execute() override;
};

/// Puts a picked smiley into the input.
class SmileyPanelItemClick : public Command<SmileyPanelEvent> {
public:
    void execute() override;
};

/// Takes the last smiley out of the input.
class SmileyPanelDelItemClickCommand : public Command<> {
public:
    void execute() override;
};

/// Sends a picked magic smiley as two messages: its chat code for the list, then the name of its animation.
class MagicSmileyPanelItemClickCommand : public Command<MagicSmileyPanelEvent> {
public:
    void execute() override;

private:
    void submit(ChatContentType type, const QString& text) const;
};

} // namespace velquo
