#pragma once

#include "service/constants/FileConstants.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <limits>
#include <memory>
#include <vector>

namespace velquo {

/// One shared file. The file model owns the records and hands them out by reference.
struct FileVO {
    FileVO() = default;
    FileVO(const FileVO&) = default;
    FileVO& operator=(const FileVO&) = default;
    virtual ~FileVO() = default;

    [[nodiscard]] FileStatus documentStatus() const { return FileStatus{status}; }
    [[nodiscard]] MediaStatus mediaStatus() const { return MediaStatus{status}; }
    void setStatus(FileStatus state) { status = codeOf(state); }
    void setStatus(MediaStatus state) { status = codeOf(state); }

    [[nodiscard]] bool isInCloudStore() const { return remoteUrl.contains(CabinetConst::FROM_NIU_7); }

    int id = 0;
    /// The user who opened the file or sent its last state; that user's client sends the file's changes.
    int openUserId = 0;
    QString pathUrl;
    QString pictureUrl;
    FileType fileType = FileType::UNKNOW_TYPE;
    QString fileName;
    QString createUser;
    QString sessionID;
    QString meetingName;
    QString downloadPath;
    /// The id of the course material that the file came from.
    int remoteId = 0;
    QString remoteUrl;
    QString describe;
    QString errorMsg;
    int size = 1;
    /// A `FileStatus` for a document, a `MediaStatus` for a media file.
    int status = 0;
    int creatorId = 0;
    QString ext;
    /// The content of a raw file.
    QByteArray data;
    int roomId = 0;
    QImage image;
    QString relativePath;
    bool isPlay = false;
    /// The id of the upload that created the file.
    QString tempFileId;
    /// The frame count of each page, joined by commas.
    QString slideStr;
    /// The rooms that hold the file, as decimal texts.
    QStringList roomIds;
    /// Milliseconds since 1970.
    double createTime = static_cast<double>(QDateTime::currentMSecsSinceEpoch());
};

using FileList = std::vector<std::shared_ptr<FileVO>>;

/// A paged document. Pages and frames count from 0.
struct DocumentVO : FileVO {
    /// The page and frame that came with the record, or with the last state since.
    int teacherPageId = 0;
    int teacherFrameId = 0;
    bool loadCompleted = false;
    QStringList labels;
    QStringList labelNames;
    /// An animation movie whose pages are scenes that play.
    bool isKids = false;
    bool isPPT = false;
    int totalPageNum = 0;
    /// The frames of the current page.
    int totalFrames = 0;
    int currentPage = 0;
    int currentFrame = -1;
    double currentPosition = std::numeric_limits<double>::quiet_NaN();
    int version = -1;
    QStringList pagePicUrls;
};

/// One bitrate variant of a media file.
struct MediaFilePropVO {
    int bitrate = 0;
    QString fileUrl;
};

/// A video or audio file. Times are in seconds. Copy the record to send a changed state without changing the model.
struct MediaVO : FileVO {
    QString lrcPath;
    QString subtitleFile;
    double seekTime = 0;
    int sequence = 0;
    bool loaded = false;
    double volume = 0.8;
    double totalTime = std::numeric_limits<double>::quiet_NaN();
    QString hlsStatus;
    std::vector<MediaFilePropVO> mediaFileProps;
};

/// A course material that is being added to the session.
struct TempFileVO : FileVO {
    QString bucket;
    /// The path of the local file to upload.
    QString fileReference;
};

} // namespace velquo
