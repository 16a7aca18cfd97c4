#pragma once

#include "file/FileVO.h"

#include <optional>

namespace velquo {

// Where a file's current content lies. Each gives none for a record that has no such address.

/// The playlist of a media file whose path holds "mp4:" or "mp3:".
std::optional<QString> playlistPath(const MediaVO& media, const QString& mediaBase);

/// The movie, or the picture of the current page, on the session's file server.
std::optional<QString> documentPath(const DocumentVO& document, const QString& documentBase);

/// The content in the cloud store.
std::optional<QString> cloudPath(const FileVO& file);

} // namespace velquo
