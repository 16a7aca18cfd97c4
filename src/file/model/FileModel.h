/*
 * Declares the file model and the variant that also keeps a list of opened files. Everything
 * FileModel remembers sits in one State value, so reset can drop it in a single assignment. The
 * public methods are thin entries over a few private ones: both status overloads end in setStatus,
 * page turns in turnPage, and removals of temporary files in dropTempFile. Files are shared
 * pointers, so callers work on the same objects as the model.
 */
#pragma once

#include "file/model/IFileModel.h"
#include "platform/wiring/Actor.h"

#include <map>

namespace velquo {

/// Holds the session's files by id and by path, pages through documents, and announces changes on the bus.
class FileModel : public Actor, public IFileModel {
public:
    void initFiles(const FileList& files) override;
    void addFiles(const FileList& files) override;
    void deleteFile(int id) override;
    void update() override;
    // Sends no event, so views do not learn of it from the model.
    void reset() override { state_ = {}; }

    FileList getAllFiles() const override;
    std::shared_ptr<FileVO> getFile(int id) const override;
    std::shared_ptr<FileVO> getFileByRemoteId(int remoteId) const override;
    std::shared_ptr<FileVO> getFileByRemoteUrl(const QString& remoteUrl) const override;
    std::shared_ptr<FileVO> getFileByUrl(const QString& pathUrl) const override;
    FileList getFilesByOwner(const QString& roomId) const override;

    // The base is put directly before a file's path with no slash added, so it must bring its own.
    // The same holds for the media base.
    void setFilepath(const QString& documentBase) override { state_.fileUrl = documentBase; }
    void setMediapath(const QString& mediaBase) override { state_.mediaUrl = mediaBase; }
    std::optional<QString> getCurrentFilePath(int id) const override;
    std::optional<QString> getCurrent7NiuFilePath(int id) const override;
    std::optional<QString> getContentPath(int id) const override;
    void setExtendObj(const std::vector<XmlElement>& elements) override;
    std::optional<QString> getUrl(const QString& name) const override;

    // Documents and media have separate status types; both are stored as a plain code in the same
    // field.
    void updateFileStatus(int id, FileStatus status) override { setStatus(id, codeOf(status)); }
    void updateFileStatus(int id, MediaStatus status) override { setStatus(id, codeOf(status)); }
    std::shared_ptr<DocumentVO> updateFileTotalPage(int id, int totalPageNum) override;
    std::shared_ptr<DocumentVO> updateFileCurrentPage2View(int id) override;
    std::shared_ptr<DocumentVO> updateFileCurrentFrame(int id, int frame) override;
    std::shared_ptr<DocumentVO> updateFileLabels(int id, const QStringList& labels) override;
    std::shared_ptr<DocumentVO> updateTotalFrames(int id, const std::vector<int>& frameCounts) override;

    std::shared_ptr<DocumentVO> nextPage(int id) override { return turnPage(id, +1, LandOn::FIRST_FRAME); }
    // Default arguments follow the static type, so a call through the interface uses the default
    // declared there, not this one.
    std::shared_ptr<DocumentVO> prevPage(int id, LandOn landOn = LandOn::FIRST_FRAME) override {
        return turnPage(id, -1, landOn);
    }
    std::shared_ptr<DocumentVO> jumpTo(int id, int page) override;
    std::shared_ptr<DocumentVO> nextFrame(int id) override;
    std::shared_ptr<DocumentVO> prevFrame(int id) override;

    void fileOwnerChange(int id, const QString& roomId, Assignment assignment) override;
    void filesOwnersChange(const FileList& files, const QString& roomId, Assignment assignment) override;
    void fileOwnersChange(int id, const QStringList& roomIds) override;

    void addTempFile(std::shared_ptr<FileVO> file) override;
    void removeTempFile(const QString& tempFileId) override { dropTempFile(getTempFileByTempId(tempFileId)); }
    void removeTempFileByRemoteId(int remoteId) override;
    std::shared_ptr<FileVO> getTempFileByTempId(const QString& tempFileId) const override;
    FileList getTempFilesByRoomId(int roomId) const override;
    // Refers to the live list. Adding or removing a temporary file while iterating over it
    // invalidates the iterators, so copy it first.
    const FileList& getAllTempFiles() const override { return state_.tempFiles; }

    int timeCount() const override { return state_.timeCount; }
    void setTimeCount(int count) override { state_.timeCount = count; }

private:
    /// All that a logout forgets.
    struct State {
        std::map<int, std::shared_ptr<FileVO>> filesMap;
        // The key is the path at the time of hold; a later change of pathUrl does not move the
        // entry.
        std::map<QString, std::shared_ptr<FileVO>> filesUrlMap;
        // The list from the last initFiles, which update sends out.
        FileList filesArr;
        FileList tempFiles;
        // By file id, the number of frames of each page, with page 0 first.
        std::map<int, std::vector<int>> frameTables;
        std::map<QString, QString> extendUrls;
        QString fileUrl;
        QString mediaUrl;
        int timeCount = 0;
    };

    void hold(const std::shared_ptr<FileVO>& file);
    FileList heldFiles() const;
    // Takes the code of either status type.
    void setStatus(int id, int status);
    void dropTempFile(std::shared_ptr<FileVO> file);
    std::shared_ptr<DocumentVO> turnPage(int id, int step, LandOn landOn);
    // Const because it changes the document passed in and only reads the frame tables.
    void setPage(DocumentVO& document, qint64 page) const;

    State state_;
};

/// The file model of the pad.
class FileModel4Web : public FileModel, public IFileMode4Web {
public:
    void add2OpenedList(std::shared_ptr<FileVO> file) override;
    const FileList& getOpenedList() const override { return openedFileList_; }

private:
    // Lies outside State, so reset does not touch it.
    FileList openedFileList_;
};

} // namespace velquo
