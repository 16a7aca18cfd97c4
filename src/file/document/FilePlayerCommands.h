#pragma once

#include "file/FileCommand.h"
#include "file/events/DocumentViewEvents.h"

namespace velquo {

/// Pages this client's copy of a document. Nothing is sent, and the teacher's next state brings the user back.
class FilePlayerChangePageAndFrame : public FileCommand<FilePlayerEvent> {
public:
    void execute() override;

private:
    void move(const DocumentVO& document);
};

/// Shows the page player to a user who may page, and hides it from the others.
class FilePlayerUpdateCommand : public FileCommand<> {
public:
    void execute() override;
};

/// Plays a movie document for the whole room.
class FilePlayerPlayBtnClick : public FileCommand<FilePlayerEvent> {
public:
    void execute() override;
};

/// Stops a movie document; its container then reports the frame, and that report goes to the room.
class FilePlayerPauseBtnClick : public FileCommand<FilePlayerEvent> {
public:
    void execute() override;
};

} // namespace velquo
