#pragma once

#include "chat/events/ChatInputEvents.h"
#include "chat/events/ChatToolBarViewEvent.h"
#include "platform/wiring/Command.h"

namespace velquo {

class IMeetingModel;

/// Sends a rose.
class ChatToolBarClickRostBtnCommand : public Command<> {
public:
    void execute() override;
};

/// Sends a grin.
class ChatToolBarClickLuathBtnCommand : public Command<> {
public:
    void execute() override;
};

/// Switches the list's only-teacher filter.
class ChatToolBarClickSearchBtnCommand : public Command<ChatToolBarViewEvent> {
public:
    void execute() override;
};

/// Offers the session's chat log for download.
class ChatToolBarClickSaveBtnCommand : public Command<> {
public:
    void execute() override;

private:
    void onCancelled();

    Inject<IMeetingModel> meetingModel{this};
};

/// Passes a chosen font on to the input. The pad's input keeps its own.
class ChatFontToolBarCommand : public Command<FontToolBarEvent> {
public:
    void execute() override;
};

} // namespace velquo
