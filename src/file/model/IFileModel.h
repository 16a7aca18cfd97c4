#pragma once

#include "file/FileVO.h"

#include <optional>
#include <vector>

namespace velquo {

struct XmlElement;

enum class Assignment : bool { UNASSIGN, ASSIGN };
enum class LandOn { FIRST_FRAME, LAST_FRAME };

/// The registry of the session's shared files. A look-up that finds nothing gives null, and so does an operation on a
/// document whose id names none.
class IFileModel {
public:
    virtual ~IFileModel() = default;

    /// Takes in a room's files, replacing held records of the same ids. The files of earlier rooms stay.
    virtual void initFiles(const FileList& files) = 0;
    /// A file whose id is held keeps its record.
    virtual void addFiles(const FileList& files) = 0;
    /// Announces the removal while the file can still be found.
    virtual void deleteFile(int id) = 0;
    /// Announces the list of the last `initFiles` again.
    virtual void update() = 0;
    virtual void reset() = 0;

    /// Without the whiteboard.
    [[nodiscard]] virtual FileList getAllFiles() const = 0;
    [[nodiscard]] virtual std::shared_ptr<FileVO> getFile(int id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<FileVO> getFileByRemoteId(int remoteId) const = 0;
    [[nodiscard]] virtual std::shared_ptr<FileVO> getFileByRemoteUrl(const QString& remoteUrl) const = 0;
    [[nodiscard]] virtual std::shared_ptr<FileVO> getFileByUrl(const QString& pathUrl) const = 0;
    [[nodiscard]] virtual FileList getFilesByOwner(const QString& roomId) const = 0;
    [[nodiscard]] std::shared_ptr<DocumentVO> getDocument(int id) const {
        return std::dynamic_pointer_cast<DocumentVO>(getFile(id));
    }
    [[nodiscard]] std::shared_ptr<MediaVO> getMedia(int id) const {
        return std::dynamic_pointer_cast<MediaVO>(getFile(id));
    }

    // Addresses
    virtual void setFilepath(const QString& documentBase) = 0;
    virtual void setMediapath(const QString& mediaBase) = 0;
    /// The address of the current page, the movie or the playlist on the session's own servers.
    [[nodiscard]] virtual std::optional<QString> getCurrentFilePath(int id) const = 0;
    /// The same for a file in the cloud store.
    [[nodiscard]] virtual std::optional<QString> getCurrent7NiuFilePath(int id) const = 0;
    /// Whichever of the two applies to the file; none unless it is an http or https address.
    [[nodiscard]] virtual std::optional<QString> getContentPath(int id) const = 0;
    /// Stores each element's `url` attribute under its `type` attribute.
    virtual void setExtendObj(const std::vector<XmlElement>& elements) = 0;
    [[nodiscard]] virtual std::optional<QString> getUrl(const QString& name) const = 0;

    // State. Status and total pages are announced even for an id that is not held.
    virtual void updateFileStatus(int id, FileStatus status) = 0;
    virtual void updateFileStatus(int id, MediaStatus status) = 0;
    virtual std::shared_ptr<DocumentVO> updateFileTotalPage(int id, int totalPageNum) = 0;
    /// Announces the current page and changes nothing.
    virtual std::shared_ptr<DocumentVO> updateFileCurrentPage2View(int id) = 0;
    virtual std::shared_ptr<DocumentVO> updateFileCurrentFrame(int id, int frame) = 0;
    /// A document that has labels keeps them.
    virtual std::shared_ptr<DocumentVO> updateFileLabels(int id, const QStringList& labels) = 0;
    /// Replaces the table of each page's frame count.
    virtual std::shared_ptr<DocumentVO> updateTotalFrames(int id, const std::vector<int>& frameCounts) = 0;

    // Paging, always within the document.
    virtual std::shared_ptr<DocumentVO> nextPage(int id) = 0;
    virtual std::shared_ptr<DocumentVO> prevPage(int id, LandOn landOn = LandOn::FIRST_FRAME) = 0;
    virtual std::shared_ptr<DocumentVO> jumpTo(int id, int page) = 0;
    virtual std::shared_ptr<DocumentVO> nextFrame(int id) = 0;
    virtual std::shared_ptr<DocumentVO> prevFrame(int id) = 0;

    // The rooms that hold a file; room ids are decimal texts.
    virtual void fileOwnerChange(int id, const QString& roomId, Assignment assignment) = 0;
    virtual void filesOwnersChange(const FileList& files, const QString& roomId, Assignment assignment) = 0;
    virtual void fileOwnersChange(int id, const QStringList& roomIds) = 0;

    // Course materials that are being added.
    virtual void addTempFile(std::shared_ptr<FileVO> file) = 0;
    virtual void removeTempFile(const QString& tempFileId) = 0;
    virtual void removeTempFileByRemoteId(int remoteId) = 0;
    [[nodiscard]] virtual std::shared_ptr<FileVO> getTempFileByTempId(const QString& tempFileId) const = 0;
    [[nodiscard]] virtual FileList getTempFilesByRoomId(int roomId) const = 0;
    [[nodiscard]] virtual const FileList& getAllTempFiles() const = 0;

    /// Counts the position ticks of the playing media file.
    [[nodiscard]] virtual int timeCount() const = 0;
    virtual void setTimeCount(int count) = 0;
};

/// A list of the files that have been opened, each once.
class IFileMode4Web {
public:
    virtual ~IFileMode4Web() = default;

    virtual void add2OpenedList(std::shared_ptr<FileVO> file) = 0;
    [[nodiscard]] virtual const FileList& getOpenedList() const = 0;
};

} // namespace velquo
