#pragma once

#include "events/packer/BaseSendEvent.h"
#include "platform/events/Event.h"
#include "service/parse/records/FileRecords.h"

#include <variant>

namespace velquo {

// From the server.

/// A file has been given to a room or taken away.
struct PackFileAssignFileEvent : Event {
    static constexpr EventType ASSIGN_FILE{"com.velquo.events.packer.file.PackFileAssignFileEvent.assignFile"};

    PackFileAssignFileEvent(EventType type, PackFileCmdOt_1 result) : Event(type), result(std::move(result)) {}

    PackFileCmdOt_1 result;
};

/// Files have been added.
struct PackFileAddFileEvent : Event {
    static constexpr EventType ADD_FILE{"com.velquo.events.packer.file.PackFileAddFileEvent.addFile"};

    PackFileAddFileEvent(EventType type, AddedFiles result) : Event(type), result(std::move(result)) {}

    AddedFiles result;
};

/// A document's state has arrived.
struct PackFileSyncFileStateEvent : Event {
    static constexpr EventType SYNC_FILE_STATE{
        "com.velquo.events.packer.file.PackFileSyncFileStateEvent.syncFileState"};

    PackFileSyncFileStateEvent(EventType type, PackFileCmdOt_3 result) : Event(type), result(std::move(result)) {}

    PackFileCmdOt_3 result;
};

/// A media file's play state has arrived.
struct PackFileSyncMediaStateEvent : Event {
    static constexpr EventType SYNC_MEDIA_STATE{
        "com.velquo.events.packer.file.PackFileSyncMediaStateEvent.syncMediaState"};

    PackFileSyncMediaStateEvent(EventType type, PackFileCmdOt_4 result) : Event(type), result(result) {}

    PackFileCmdOt_4 result;
};

/// The class's progress in a media file has arrived.
struct PackFileUpdateMediaStateEvent : Event {
    static constexpr EventType UPDATE_MEDIA_STATE{
        "com.velquo.events.packer.file.PackFileUpdateMediaStateEvent.updateMediaState"};

    PackFileUpdateMediaStateEvent(EventType type, PackFileCmdOt_7 result) : Event(type), result(result) {}

    PackFileCmdOt_7 result;
};

/// A file has been removed, or a new file id has arrived.
struct PackFileEvent : Event {
    static constexpr EventType REMOVE_FILE{"com.velquo.events.packer.file.PackFileEvent.REMOVE_FILE"};
    static constexpr EventType CREATE_FILEID{"com.velquo.events.packer.file.PackFileEvent.CREATE_FILEID"};

    using Payload = std::variant<RemovedFile, PackFileCmdOt_8>;

    PackFileEvent(EventType type, Payload result) : Event(type), result(std::move(result)) {}

    Payload result;
};

// To the server.

/// Gives a file to a room or takes it away.
struct PackFileToServerAssignFileEvent : Event {
    static constexpr EventType ASSIGN_FILE{"com.velquo.events.packer.file.PackFileToServerAssignFileEvent.assignFile"};

    PackFileToServerAssignFileEvent(EventType type, int fileId, int roomId, bool isAssgin)
        : Event(type), fileId(fileId), roomId(roomId), isAssgin(isAssgin) {}

    int fileId;
    int roomId;
    bool isAssgin;
};

/// Adds files to a list.
struct PackFileToServerAddFileEvent : BaseSendEvent {
    static constexpr EventType ADD_FILE{"com.velquo.events.packer.file.PackFileToServerAddFileEvent.addFile"};

    PackFileToServerAddFileEvent(EventType type, int roomId, int listId, FileList files)
        : BaseSendEvent(type), roomId(roomId), listId(listId), files(std::move(files)) {}

    int roomId;
    int listId;
    FileList files;
};

/// Sends a document's state.
struct PackFileToServerSyncFileStateEvent : Event {
    static constexpr EventType SYNC_FILE_STATE{
        "com.velquo.events.packer.file.PackFileToServerSyncFileStateEvent.syncFileState"};

    PackFileToServerSyncFileStateEvent(EventType type, std::shared_ptr<const DocumentVO> file)
        : Event(type), file(std::move(file)) {}

    std::shared_ptr<const DocumentVO> file;
};

/// Sends a media file's play state with the event's forward type.
struct PackFileToServerSyncMediaStateEvent : BaseSendEvent {
    static constexpr EventType SYNC_MEIDA_STATE{
        "com.velquo.events.packer.file.PackFileToServerSyncMediaStateEvent.syncMediaState"};

    PackFileToServerSyncMediaStateEvent(EventType type, std::shared_ptr<const MediaVO> file)
        : BaseSendEvent(type), file(std::move(file)) {}

    std::shared_ptr<const MediaVO> file;
};

/// Removes a file from a list.
struct PackFileToServerRemoveFileEvent : BaseSendEvent {
    static constexpr EventType REMOVE_FILE{"com.velquo.events.packer.file.PackFileToServerRemoveFileEvent.removeFile"};

    PackFileToServerRemoveFileEvent(EventType type, int roomId, int listId, int fileId)
        : BaseSendEvent(type), roomId(roomId), listId(listId), fileId(fileId) {}

    int roomId;
    int listId;
    int fileId;
};

/// Reports the position in a media file.
struct PackFileToServerUpdateMediaStateEvent : Event {
    static constexpr EventType UPDATE_MEDIA_STATE{
        "com.velquo.events.packer.file.PackFileToServerUpdateMediaStateEvent.updateMediaState"};

    PackFileToServerUpdateMediaStateEvent(EventType type, std::shared_ptr<const MediaVO> file)
        : Event(type), file(std::move(file)) {}

    std::shared_ptr<const MediaVO> file;
};

} // namespace velquo
