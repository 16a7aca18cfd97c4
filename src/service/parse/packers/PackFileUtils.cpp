/*
 * Writes and reads one file record: a common head, then a tail chosen by the file's type, which is
 * raw bytes, document fields or media fields. Reading copes with a message that ends early by
 * keeping the fields read so far. The head is copied into an object of the class that its
 * `fileType` selects, the tail is read if the head was whole, and an empty picture address gets a
 * default. Writer and reader must change together, as position alone tells the fields apart.
 */
#include "app/log/Logger.h"
#include "service/parse/packers/SharedRecords.h"

#include <cmath>

namespace velquo::PackFileUtils {

namespace {

bool hasPagePictures(FileType type) {
    // Asked on writing and on reading alike, so a type added here gains the picture list in both
    // directions.
    return type == FileType::PICTURE_PACKAGE || type == FileType::DRAFT || type == FileType::OFFICE;
}

void writeHead(const FileVO& file, ByteBuffer& out) {
    out.writeI32(file.id).writeUtf(file.fileName).writeUtf(file.relativePath).writeUtf(file.pictureUrl);
    out.writeI16(codeOf(file.fileType)).writeI32(file.size).writeI8(file.status);
    out.writeI32(file.creatorId).writeUtf(file.createUser).writeF32(file.createTime);
    out.writeI32(file.remoteId).writeUtf(file.remoteUrl).writeI32(file.openUserId);
    // The reader stores this text in `pathUrl`, so a file outside the cloud store arrives with its
    // relative path there.
    out.writeUtf(file.isInCloudStore() ? file.pathUrl : file.relativePath);
    out.writeUtf(file.ext).writeUtf(file.tempFileId).writeUtf(file.slideStr);
}

void writeTail(const DocumentVO& document, ByteBuffer& out) {
    out.writeI16(document.totalPageNum).writeI16(document.currentPage).writeI16(document.currentFrame);
    // NaN is sent as 0, so the receiver gets an ordinary number.
    out.writeF32(std::isnan(document.currentPosition) ? 0 : document.currentPosition);
    if (document.fileType == FileType::PRESENTER_FLASH)
        out.writeI32(document.version);
    else if (hasPagePictures(document.fileType))
        out.writeList(document.pagePicUrls, &ByteBuffer::writeUtf);
}

void writeTail(const MediaVO& media, ByteBuffer& out) {
    out.writeF32(media.seekTime).writeUtf(media.subtitleFile).writeI32(media.sequence);
    out.writeList(media.mediaFileProps, [](ByteBuffer& list, const MediaFilePropVO& variant) {
        list.writeI32(variant.bitrate).writeUtf(variant.fileUrl);
    });
}

void readHeadAfterId(ByteBuffer& in, FileVO& file) {
    file.fileName = in.readUtf();
    Logger::log("PackFileUtils onFileUnPack file.fileName=" + Logger::quote(file.fileName) +
                "file.id=" + QString::number(file.id));
    file.relativePath = in.readUtf();
    file.pictureUrl = in.readUtf();
    // Picks the record's class and the layout of its tail. If the message ends before this field,
    // the type stays at the default of `FileVO`.
    file.fileType = FileType{in.readI16()};
    file.size = in.readI32();
    file.status = in.readI8();
    file.creatorId = in.readI32();
    file.createUser = in.readUtf();
    file.createTime = in.readF32();
    file.remoteId = in.readI32();
    file.remoteUrl = in.readUtf();
    file.openUserId = in.readI32();
    file.pathUrl = in.readUtf();
    file.ext = in.readUtf();
    file.tempFileId = in.readUtf();
    file.slideStr = in.readUtf();
}

/// A raw file has no length: it takes the rest of the message.
void readTail(ByteBuffer& in, FileVO& file) {
    file.data = in.readBytes(in.bytesAvailable());
}

void readTail(ByteBuffer& in, DocumentVO& document) {
    document.totalPageNum = in.readI16();
    document.currentPage = in.readI16();
    document.currentFrame = in.readI16();
    document.currentPosition = in.readF32();
    // A version or a picture list, never both; other types end with the position.
    if (document.fileType == FileType::PRESENTER_FLASH)
        document.version = in.readI32();
    else if (hasPagePictures(document.fileType))
        for (int left = in.readI32(); left > 0; --left)
            document.pagePicUrls.append(in.readUtf());
}

void readTail(ByteBuffer& in, MediaVO& media) {
    media.seekTime = in.readF32();
    media.subtitleFile = in.readUtf();
    media.sequence = in.readI32();
    // Zero or less adds no variant. Those appended before a failed read stay in the list.
    for (int left = in.readI32(); left > 0; --left)
        media.mediaFileProps.push_back({.bitrate = in.readI32(), .fileUrl = in.readUtf()});
}

QString defaultPicture(const FileVO& file) {
    using enum FileType;
    switch (file.fileType) {
    case PICTURE_PACKAGE:
    // The cast needs a `DocumentVO`, which `onFileUnPack` builds for types that are neither
    // unknown nor media. With no page pictures the file's path is used.
    case OFFICE: return dynamic_cast<const DocumentVO&>(file).pagePicUrls.value(0, file.pathUrl);
    case NORMAL_FLASH:
    case PRESENTER_FLASH:
    case VIDEO:
    case AUDIO: return "assets/paint/default.jpg";
    default: return file.pathUrl;
    }
}

/// Runs one step of reading a file record, and tells whether the message held all of it.
bool tryReading(int fileId, const auto& step) {
    try {
        step();
        return true;
    } catch (const ByteBufferError&) {
        Logger::log("PackFileUtils onFileUnPack 解析失败 file.id    =" + QString::number(fileId));
        return false;
    }
}

// After a broken head the tail is skipped, since the cursor no longer stands at its start.
// `Record` decides at compile time which `readTail` runs.
template <typename Record>
std::shared_ptr<FileVO> complete(const FileVO& head, bool isHeadWhole, ByteBuffer& in) {
    auto file = std::make_shared<Record>();
    // Copies the common fields in one go; those that `Record` adds keep their defaults until the
    // tail is read.
    static_cast<FileVO&>(*file) = head;
    if (isHeadWhole)
        tryReading(head.id, [&] { readTail(in, *file); });
    if (file->pictureUrl.isEmpty())
        file->pictureUrl = defaultPicture(*file);
    return file;
}

} // namespace

void onFilePack(const FileVO& file, ByteBuffer& out) {
    writeHead(file, out);
    if (file.fileType == FileType::UNKNOW_TYPE)
        out.writeBytes(file.data);
    else if (isMediaType(file.fileType))
        writeTail(dynamic_cast<const MediaVO&>(file), out);
    else
        writeTail(dynamic_cast<const DocumentVO&>(file), out);
}

std::shared_ptr<FileVO> onFileUnPack(ByteBuffer& in) {
    FileVO head;
    // Read outside the guard: without an id the `ByteBufferError` reaches the caller.
    head.id = in.readI32();
    const bool isHeadWhole = tryReading(head.id, [&] { readHeadAfterId(in, head); });
    if (head.fileType == FileType::UNKNOW_TYPE)
        return complete<FileVO>(head, isHeadWhole, in);
    if (isMediaType(head.fileType))
        return complete<MediaVO>(head, isHeadWhole, in);
    return complete<DocumentVO>(head, isHeadWhole, in);
}

} // namespace velquo::PackFileUtils
