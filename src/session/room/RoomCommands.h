#pragma once

#include "platform/wiring/Command.h"

namespace velquo {

class IFileModel;
class IRoomModel;
class IUserModel;

/// Tells each room's host that it hosts the room. A record from the server makes a user forget it.
class SetRoomHostsCommand : public Command<> {
public:
    void execute() override;

private:
    Inject<IRoomModel> roomModel{this};
    Inject<IUserModel> userModel{this};
};

/// Closes the document that the own room is looking at.
class CloseFocusDocumentCommand : public Command<> {
public:
    void execute() override;

private:
    Inject<IFileModel> fileModel{this};
    Inject<IRoomModel> roomModel{this};
    Inject<IUserModel> userModel{this};
};

/// The base of the commands that act on the own room's focus media, if it has one.
class FocusMediaCommand : public Command<> {
protected:
    void raiseForFocusMedia(EventType type);

private:
    Inject<IFileModel> fileModel{this};
    Inject<IRoomModel> roomModel{this};
    Inject<IUserModel> userModel{this};
};

/// Starts the media file that the own room is playing.
class OpenFocusMediaCommand : public FocusMediaCommand {
public:
    void execute() override;
};

/// Stops the media file that the own room is playing.
class CloseFocusMediaCommand : public FocusMediaCommand {
public:
    void execute() override;
};

} // namespace velquo
