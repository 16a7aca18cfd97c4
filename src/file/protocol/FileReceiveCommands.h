#pragma once

#include "events/packer/PackFileEvents.h"
#include "file/FileCommand.h"

namespace velquo {

/// Puts a document on the sender's page and frame, whatever local paging had done, and opens, shows or closes it.
class ReFileSyncFileStateCommand : public FileCommand<PackFileSyncFileStateEvent> {
public:
    void execute() override;

protected:
    /// Runs when the model and the room's focus are up to date, before the document's event.
    virtual void updateUI() {}

private:
    void apply(const PackFileCmdOt_3& state, DocumentVO& document);
};

/// Also shows and hides the page player.
class ReFileSyncFileStatus4PadCommand : public ReFileSyncFileStateCommand {
protected:
    void updateUI() override;
};

/// Applies a media file's play state.
class ReFileSyncMediaStateCommand : public FileCommand<PackFileSyncMediaStateEvent> {
public:
    void execute() override;
};

/// Passes on how far the class has got in a media file.
class ReFileUpdateMediaStateCommand : public Command<PackFileUpdateMediaStateEvent> {
public:
    void execute() override;
};

/// Applies a file's new list of rooms.
class ReFileAssignFileCommand : public FileCommand<PackFileAssignFileEvent> {
public:
    void execute() override;
};

/// Closes a removed file if it is being shown, and forgets it.
class ReFileRemoveFileCommand : public FileCommand<PackFileEvent> {
public:
    void execute() override;
};

/// Takes in added files and gives each to its room.
class ReFileAddFileCommand : public FileCommand<PackFileAddFileEvent> {
public:
    void execute() override;
};

/// The pad has no file list to update.
class ReFileAddFile4PadCommand : public ReFileAddFileCommand {};

} // namespace velquo
