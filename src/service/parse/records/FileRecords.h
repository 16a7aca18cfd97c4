#pragma once

#include "file/FileVO.h"
#include "service/parse/records/PackCmdInVO.h"

namespace velquo {

template <PackFileType Command, PackCommandForwardType Forward>
using PackFileCmd = PackCmdOf<PackModuleType::FILE, Command, Forward>;

// To the server.

/// Gives a file to a room or takes it away.
struct PackFileCmdIn_1 : PackFileCmd<PackFileType::ASSIGN_FILE, PackCmdInVO::FORWARD_ALL_SESSION> {
    [[nodiscard]] QJsonObject toJson() const override;

    int fileId = 0;
    int targetRoomId = 0;
    bool isAssgin = false;
};

/// Adds files to a list of the room `roomId`.
struct PackFileCmdIn_2 : PackFileCmd<PackFileType::ADD_FILE, PackCmdInVO::FORWARD_CALL> {
    [[nodiscard]] QJsonObject toJson() const override;

    int listId = 0;
    FileList list;
};

/// The state of a document; the sender names itself as its opener.
struct PackFileCmdIn_3
    : PackFileCmd<PackFileType::SYNC_DOC_FILE_STATE, PackCmdInVO::FORWARD_IN_CLASSROOM_EXCEPT_SENDER> {
    [[nodiscard]] QJsonObject toJson() const override;

    int fileId = 0;
    FileStatus status{};
    int totalPageNum = 0;
    int totalFrames = 0;
    int currentPage = 0;
    int currentFrame = 0;
    int currentPosition = 0;
    QString slideStr;
};

/// The play state of a media file, or with `UPDATE_MEDIA_FILE_STATE` as its command a report of the position.
struct PackFileCmdIn_4 : PackFileCmd<PackFileType::SYNC_MEDIA_FILE_STATE, PackCmdInVO::FORWARD_CALL> {
    [[nodiscard]] QJsonObject toJson() const override;

    int fileId = 0;
    MediaStatus status{};
    double seekTime = 0;
    int sequence = 0;
};

/// Removes a file from a list.
struct PackFileCmdIn_5 : PackFileCmd<PackFileType::REMOVE_FILE, PackCmdInVO::FORWARD_CALL> {
    [[nodiscard]] QJsonObject toJson() const override;

    int listId = 0;
    int fileId = 0;
};

/// Asks for a new file id.
struct PackFileCmdIn_8 : PackFileCmd<PackFileType::FILE_ID_CREATE, PackCmdInVO::FORWARD_CALL> {
    [[nodiscard]] QJsonObject toJson() const override;

    QString key;
};

// From the server.

/// A file has been given to a room or taken away.
struct PackFileCmdOt_1 {
    int fileId = 0;
    int roomId = 0;
    /// The rooms that hold the file; see `splitRoomIds`.
    QString fileRoomIds;
    bool isAssgin = false;
};

/// Files have been added to a list.
struct AddedFiles {
    int listId = 0;
    FileList files;
};

/// The state of a document.
struct PackFileCmdOt_3 {
    int id = 0;
    FileStatus status{};
    int totalPageNum = 0;
    int totalFrames = 0;
    int currentPage = 0;
    int currentFrame = 0;
    int currentPosition = 0;
    int openUserId = 0;
    QString slideStr;
};

/// The play state of a media file.
struct PackFileCmdOt_4 {
    int id = 0;
    MediaStatus status{};
    double seekTime = 0;
    int sequence = 0;
    int openUserId = 0;
};

/// A file has been removed from a list.
struct RemovedFile {
    int listId = 0;
    int fileId = 0;
};

/// How far the class has got in a media file.
struct PackFileCmdOt_7 {
    int id = 0;
    MediaStatus status{};
    double seekTime = 0;
    int sequence = 0;
    double maxTime = 0;
    double minTime = 0;
};

/// A new file id.
struct PackFileCmdOt_8 {
    QString key;
    int fileId = 0;
};

/// The room ids of a text in which each id is followed by "|". What follows the last "|" is no room.
[[nodiscard]] inline QStringList splitRoomIds(const QString& text) {
    QStringList ids = text.split('|');
    ids.removeLast();
    return ids;
}

} // namespace velquo
