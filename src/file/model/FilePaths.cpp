/*
 * Works out where the content of a file is found: a streaming playlist for media, a place below
 * the document base, or an address in cloud storage. The type of the file picks the rule, and for
 * paged documents the current page picks the picture. An empty result means that no address can be
 * formed.
 */
#include "file/model/FilePaths.h"

namespace velquo {
namespace {

// Runs of blanks shrink to one and those at the ends vanish: " a  b " becomes "a b".
QString withTidyBlanks(const QString& path) {
    return path.split(' ', Qt::SkipEmptyParts).join(' ');
}

std::optional<QString> currentPictureAfter(const QString& prefix, const FileVO& file) {
    const auto* document = dynamic_cast<const DocumentVO*>(&file);
    // A page outside the list yields an empty name, which counts as no picture.
    const QString name = document ? document->pagePicUrls.value(document->currentPage) : QString();
    return name.isEmpty() ? std::nullopt : std::optional(prefix + name);
}

/// "doc/abc/file.jpg" has its page 3 in "doc/abc/3.jpg".
std::optional<QString> numberedPage(const DocumentVO& document) {
    const QString& path = document.pathUrl;
    const qsizetype nameStart = path.lastIndexOf('/') + 1;
    const qsizetype extensionStart = path.lastIndexOf('.');
    // True if there is no dot or if the last one belongs to a folder, as in "doc/a.b/file".
    if (extensionStart < nameStart)
        return {};
    return path.first(nameStart) + QString::number(document.currentPage) + path.sliced(extensionStart);
}

std::optional<QString> belowDocumentBase(const DocumentVO& document) {
    switch (document.fileType) {
    case FileType::NORMAL_FLASH:
    case FileType::PRESENTER_FLASH:
    case FileType::PICUTURE: return document.pathUrl;
    case FileType::PDF: return numberedPage(document);
    case FileType::PICTURE_PACKAGE:
    // With several pages the picture names are relative to pathUrl; for a single page the name is
    // used without it.
    case FileType::OFFICE: return currentPictureAfter(document.totalPageNum > 1 ? document.pathUrl : "", document);
    default: return {};
    }
}

} // namespace

std::optional<QString> playlistPath(const MediaVO& media, const QString& mediaBase) {
    for (const char* marker : {"mp4:", "mp3:"}) {
        // The marker moves to the front: with the base "m/", "vod/mp4:clip" becomes
        // "m/_definst_/mp4:vod/clip/playlist.m3u8".
        if (const QStringList pieces = media.pathUrl.split(marker); pieces.size() > 1)
            return withTidyBlanks(mediaBase + "_definst_/" + marker + pieces[0] + pieces[1] + "/playlist.m3u8");
    }
    return {};
}

std::optional<QString> documentPath(const DocumentVO& document, const QString& documentBase) {
    const auto path = belowDocumentBase(document);
    return path ? std::optional(withTidyBlanks(documentBase + *path)) : std::nullopt;
}

std::optional<QString> cloudPath(const FileVO& file) {
    switch (file.fileType) {
    case FileType::PRESENTER_FLASH:
    case FileType::VIDEO:
    case FileType::AUDIO:
    case FileType::PICUTURE: return file.pathUrl + file.relativePath;
    // The picture entry is used as it stands, unlike for OFFICE, where pathUrl goes before it.
    case FileType::PICTURE_PACKAGE: return currentPictureAfter("", file);
    case FileType::OFFICE: return currentPictureAfter(file.pathUrl, file);
    default: return {};
    }
}

} // namespace velquo
