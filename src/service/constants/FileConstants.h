#pragma once

#include "service/constants/WireCode.h"

#include <QString>

#include <array>

namespace velquo {

enum class FileType : int {
    UNKNOW_TYPE = 0,     ///< A raw file whose bytes travel inside its record.
    NORMAL_FLASH = 1,    ///< An animation movie.
    PRESENTER_FLASH = 2, ///< A presentation.
    VIDEO = 3,
    AUDIO = 4,
    PDF = 5,
    PICTURE_PACKAGE = 6,
    PICUTURE = 7,
    DRAFT = 8, ///< The whiteboard.
    OFFICE = 9,
    TEMP_DOCUMENT = 99, ///< A course material that is being added.
};

[[nodiscard]] constexpr bool isMediaType(FileType type) {
    return type == FileType::VIDEO || type == FileType::AUDIO;
}

/// The kinds of the partner courseware's materials.
enum class OriakFileType : int {
    ORIAK_UNDEFIND = 0,
    ORIAK_IMG = 1,
    ORIAK_AUDIO = 2,
    ORIAK_VIDEO = 3,
    ORIAK_QUIZ = 4,
    ORIAK_OFFICE = 5,
    ORIAK_PRESENTER = 6,
    ORIAK_ZIP = 7,
    ORIAK_RECORD = 8,
    ORIAK_OTHER = 9,
    ORIAK_SCO = 11,
};

/// The state of a document.
enum class FileStatus : int {
    OPEN = 1,
    PLAY = 2,
    PAUSE = 3,
    SYNC = 4,
    CLOSE = 6,
};

/// The state of a media file.
enum class MediaStatus : int {
    MEDIA_PLAY = 1,
    MEDIA_PAUSE = 2,
    MEDIA_SEEK_PLAY = 3,
    MEDIA_SEEK_PAUSE = 4,
    MEDIA_PLAY_END = 5,
    MEDIA_CLOSE = 6,
    MEDIA_SEEK = 7,
};

namespace FileConstants {

inline constexpr int DEFAULT_DOCUMENT_LIST_ID = 1;
inline constexpr int tempFileId = -888888;

// The content-type names of course materials that count as documents and as media.
inline const std::array<QString, 2> MATERIAL_TYPE_DOCUMENTS{"Document", "Spring-flash"};
inline const std::array<QString, 2> METERIAL_TYPE_MEDIAS{"Vedio", "Audio"};

} // namespace FileConstants

/// The whiteboard is treated as a document.
namespace FilePaintConstant {

inline constexpr int TOTAL_DRAFT_PAGE = 6;
inline constexpr int BLACKBOARD_FILE_ID = 9999999;

} // namespace FilePaintConstant

namespace CabinetConst {

// Course kinds: learning-behaviour material and teaching material.
inline constexpr int XUE_XI_XING_WEI = 1;
inline constexpr int JIAO_CAI = 2;

// Cabinet kinds of the partner courseware.
inline constexpr int ORIAK = 6;
inline constexpr int ORIAK_NEW = 7;
inline constexpr int ORIAK_UPLOAD = 11;

/// A file whose remote URL contains this lies in the cloud store.
inline const QString FROM_NIU_7 = "from7niu";

inline const QString BUCKET_TEMP = "temp";
inline const QString BUCKET_FILES = "files";
inline const QString BUCKET_STATIC = "static";
inline const QString BUCKET_COMMON = "common";

} // namespace CabinetConst

/// The tabs of the course cabinet.
namespace FileCabinetAuthType {

inline constexpr int FILE_LIST = 1;
inline constexpr int MEDIA_LIST = 2;
inline constexpr int COURSE = 4;
inline constexpr int UP_LOAD = 8;
inline constexpr int LUO_UP_LOAD = 9;

inline const QString TYPE_UPLOAD = "upload";
inline const QString TYPE_COURSE = "course";

} // namespace FileCabinetAuthType

} // namespace velquo
