#pragma once

#include "events/packer/PackFileEvents.h"
#include "service/socket/SendCommand.h"

namespace velquo {

/// Gives a file to a room or takes it away.
class SeFileAssignFileCommand : public SendCommand<PackFileToServerAssignFileEvent> {
public:
    void execute() override;
};

/// Adds files to a room's list.
class SeFileAddFileCommand : public SendCommand<PackFileToServerAddFileEvent> {
public:
    void execute() override;
};

/// Removes a file from a room's list.
class SeFileRemoveFileCommand : public SendCommand<PackFileToServerRemoveFileEvent> {
public:
    void execute() override;
};

/// Tells the room a document's state.
class SeFileSyncFileStateCommand : public SendCommand<PackFileToServerSyncFileStateEvent> {
public:
    void execute() override;
};

/// Sends a media file's play state.
class SeFileSyncMediaStateCommand : public SendCommand<PackFileToServerSyncMediaStateEvent> {
public:
    void execute() override;
};

/// Reports the own position in a media file.
class SeFileUpdateMediaStateCommand : public SendCommand<PackFileToServerUpdateMediaStateEvent> {
public:
    void execute() override;
};

} // namespace velquo
