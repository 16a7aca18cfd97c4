/*
 * Keeps the files of a session, finds them by id, path or remote data, and moves documents from
 * page to page and frame to frame. Files enter through hold, which fills the id map, the path map
 * and the frame tables together. Most look-ups return the shared objects themselves, so a change
 * made through one map is seen through the other. Paging changes the document silently; a caller
 * announces the new page with updateFileCurrentPage2View. Files still on their way live in a
 * separate temporary list until addFiles replaces them.
 */
#include "file/model/FileModel.h"

#include "app/log/Logger.h"
#include "file/model/FileModelEvents.h"
#include "file/model/FilePaths.h"
#include "platform/base/Xml.h"
#include "platform/net/Address.h"

#include <algorithm>

namespace velquo {
namespace {

// Takes the list by value, so the caller's list keeps its entries; the files themselves are
// shared.
FileList filtered(FileList files, const auto& keeps) {
    std::erase_if(files, [&](const auto& file) { return !keeps(*file); });
    return files;
}

// The first match in list order wins. For heldFiles that is the file with the lowest id, as the
// map is sorted by id.
template <typename Value>
std::shared_ptr<FileVO> firstWith(const FileList& files, Value FileVO::* field, const Value& value) {
    const auto found = std::ranges::find(files, value, field);
    return found == files.end() ? nullptr : *found;
}

template <typename Key>
std::shared_ptr<FileVO> lookUp(const std::map<Key, std::shared_ptr<FileVO>>& index, const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

std::vector<int> frameCountsOf(const QString& slideStr) {
    std::vector<int> counts;
    // Empty pieces are kept, so that the index stays the page number: "3,,5" gives three entries,
    // and page 2 still has 5 frames.
    for (const QString& piece : slideStr.split(','))
        counts.push_back(leadingInteger(piece));
    return counts;
}

// Gives 0 for a page that the table does not cover.
int framesOfPage(const std::vector<int>& frameCounts, int page) {
    return 0 <= page && page < std::ssize(frameCounts) ? frameCounts[page] : 0;
}

} // namespace

// Replaces filesArr but only adds to the maps or overwrites entries there; reset is what empties
// them.
void FileModel::initFiles(const FileList& files) {
    state_.filesArr = files;
    for (const auto& file : files)
        hold(file);
    update();
}

void FileModel::addFiles(const FileList& files) {
    for (const auto& file : files) {
        // A file already held keeps its object, so pointers and page state that others rely on
        // survive a repeated announcement. Its temporary twin is dropped either way.
        if (!getFile(file->id))
            hold(file);
        removeTempFile(file->tempFileId);
    }
    // Carries the whole list as given, including files that were held before, and comes after the
    // events for the dropped temporary files.
    dispatch(FileModelEvent{FileModelEvent::ADD_FILES, files});
}

void FileModel::hold(const std::shared_ptr<FileVO>& file) {
    state_.filesMap[file->id] = file;
    state_.filesUrlMap[file->pathUrl] = file;
    // Looks the file up again by id to learn whether it is a document, so it must already be in
    // filesMap.
    if (const auto document = getDocument(file->id)) {
        document->teacherPageId = document->currentPage;
        document->teacherFrameId = document->currentFrame;
    }
    if (!file->slideStr.isEmpty())
        state_.frameTables[file->id] = frameCountsOf(file->slideStr);
}

void FileModel::deleteFile(int id) {
    const auto file = getFile(id);
    if (!file)
        return;
    // Goes out before the file is erased, so that listeners can still look it up by id or path.
    dispatch(FileModelEvent{FileModelEvent::REMOVE_FILE, id, file});
    state_.filesMap.erase(id);
    // Matches by id instead of by path, because a later file with the same path may have taken
    // over the entry, and that one must stay.
    std::erase_if(state_.filesUrlMap, [id](const auto& entry) { return entry.second->id == id; });
}

void FileModel::update() {
    dispatch(FileModelEvent{FileModelEvent::UPDATE, state_.filesArr});
}

// Look-ups

FileList FileModel::heldFiles() const {
    FileList files;
    for (const auto& [id, file] : state_.filesMap)
        files.push_back(file);
    return files;
}

// Leaves out the blackboard, which the other look-ups do find.
FileList FileModel::getAllFiles() const {
    return filtered(heldFiles(), [](const FileVO& file) { return file.id != FilePaintConstant::BLACKBOARD_FILE_ID; });
}

std::shared_ptr<FileVO> FileModel::getFile(int id) const {
    return lookUp(state_.filesMap, id);
}

std::shared_ptr<FileVO> FileModel::getFileByRemoteId(int remoteId) const {
    return firstWith(heldFiles(), &FileVO::remoteId, remoteId);
}

std::shared_ptr<FileVO> FileModel::getFileByRemoteUrl(const QString& remoteUrl) const {
    return firstWith(heldFiles(), &FileVO::remoteUrl, remoteUrl);
}

std::shared_ptr<FileVO> FileModel::getFileByUrl(const QString& pathUrl) const {
    return lookUp(state_.filesUrlMap, pathUrl);
}

FileList FileModel::getFilesByOwner(const QString& roomId) const {
    return filtered(heldFiles(), [&](const FileVO& file) { return file.roomIds.contains(roomId); });
}

// Addresses

std::optional<QString> FileModel::getCurrentFilePath(int id) const {
    // A media file is settled here: if it has no playlist path, the document branch is not tried.
    if (const auto media = getMedia(id))
        return playlistPath(*media, state_.mediaUrl);
    const auto document = getDocument(id);
    return document ? documentPath(*document, state_.fileUrl) : std::nullopt;
}

std::optional<QString> FileModel::getCurrent7NiuFilePath(int id) const {
    const auto file = getFile(id);
    return file ? cloudPath(*file) : std::nullopt;
}

std::optional<QString> FileModel::getContentPath(int id) const {
    const auto file = getFile(id);
    const auto path = file && file->isInCloudStore() ? getCurrent7NiuFilePath(id) : getCurrentFilePath(id);
    // Returns the path itself; webAddress only decides whether it counts. An unknown id ends here
    // with no path as well.
    return path && webAddress(*path) ? path : std::nullopt;
}

void FileModel::setExtendObj(const std::vector<XmlElement>& elements) {
    // Entries are merged into those already there, and a repeated type takes the last url.
    for (const XmlElement& element : elements)
        state_.extendUrls[element.attribute("type")] = element.attribute("url");
}

std::optional<QString> FileModel::getUrl(const QString& name) const {
    const auto found = state_.extendUrls.find(name);
    return found == state_.extendUrls.end() ? std::nullopt : std::optional(found->second);
}

// State

void FileModel::setStatus(int id, int status) {
    const auto file = getFile(id);
    if (file)
        file->status = status;
    // Only documents have isPlay. It follows the new status, except that SYNC leaves it as it was.
    if (const auto document = getDocument(id)) {
        switch (document->documentStatus()) {
        case FileStatus::OPEN:
        case FileStatus::PLAY: document->isPlay = true; break;
        case FileStatus::PAUSE:
        case FileStatus::CLOSE: document->isPlay = false; break;
        case FileStatus::SYNC: break;
        }
    }
    // Sent even for an id that is not held; the event then has a null file and an empty list.
    dispatch(FileModelEvent{FileModelEvent::UPDATE_STATUS, id, file});
}

std::shared_ptr<DocumentVO> FileModel::updateFileTotalPage(int id, int totalPageNum) {
    auto document = getDocument(id);
    if (document)
        document->totalPageNum = totalPageNum;
    // Sent whether or not the document is held. The current page is not fitted to the new count
    // here; setPage does that at the next turn.
    dispatch(FileModelUpdateTotalPageEvent{FileModelUpdateTotalPageEvent::UPDATE_TOTAL_PAGE_NUM, id, totalPageNum});
    return document;
}

std::shared_ptr<DocumentVO> FileModel::updateFileCurrentPage2View(int id) {
    auto document = getDocument(id);
    if (document) {
        Logger::log_fc("file", concat("[文档]model 中计算更新到第几页:", document->currentPage));
        dispatch(FileModelUpdatePageNumEvent{FileModelUpdatePageNumEvent::UPDATE_PAGE_NUM, document});
    }
    return document;
}

std::shared_ptr<DocumentVO> FileModel::updateFileCurrentFrame(int id, int frame) {
    auto document = getDocument(id);
    if (document)
        document->currentFrame = std::max(frame, 0);
    return document;
}

std::shared_ptr<DocumentVO> FileModel::updateFileLabels(int id, const QStringList& labels) {
    auto document = getDocument(id);
    // The first labels that are not empty stay; later ones are ignored.
    if (document && document->labels.isEmpty())
        document->labels = labels;
    return document;
}

std::shared_ptr<DocumentVO> FileModel::updateTotalFrames(int id, const std::vector<int>& frameCounts) {
    auto document = getDocument(id);
    if (!document)
        return nullptr;
    state_.frameTables[id] = frameCounts;
    document->totalFrames = framesOfPage(frameCounts, document->currentPage);
    QStringList counts;
    for (const int count : frameCounts)
        counts << QString::number(count);
    // Rebuilds the text form that hold reads, so that both agree: counts of 3, 1 and 5 become
    // "3,1,5".
    document->slideStr = counts.join(',');
    return document;
}

// Paging. Pages, frames and counts come from the wire, so steps are taken in 64 bits.

void FileModel::setPage(DocumentVO& document, qint64 page) const {
    // The lower bound is applied last, so a document with no pages lands on 0 and not on -1. With
    // 5 pages, 7 becomes 4 and -1 becomes 0.
    document.currentPage = static_cast<int>(std::max<qint64>(std::min(page, document.totalPageNum - qint64{1}), 0));
    if (const auto table = state_.frameTables.find(document.id); table != state_.frameTables.end())
        document.totalFrames = framesOfPage(table->second, document.currentPage);
}

std::shared_ptr<DocumentVO> FileModel::turnPage(int id, int step, LandOn landOn) {
    auto document = getDocument(id);
    if (!document)
        return nullptr;
    // The status event goes out before the page changes, so its listeners still see the old page.
    if (document->isKids)
        updateFileStatus(id, FileStatus::PLAY);
    setPage(*document, qint64{document->currentPage} + step);
    // Relies on setPage having set totalFrames for the new page. Landing on the last of 4 frames
    // gives 3, and a page with 0 frames gives -1. Without a frame table the frame is left alone.
    if (state_.frameTables.contains(id))
        document->currentFrame = landOn == LandOn::FIRST_FRAME ? 0 : std::max(document->totalFrames, 0) - 1;
    return document;
}

std::shared_ptr<DocumentVO> FileModel::jumpTo(int id, int page) {
    auto document = getDocument(id);
    if (document) {
        setPage(*document, page);
        document->currentFrame = 0;
    }
    return document;
}

std::shared_ptr<DocumentVO> FileModel::nextFrame(int id) {
    auto document = getDocument(id);
    if (!document)
        return nullptr;
    // With 3 frames, frame 1 moves to 2, and the next call turns the page.
    if (document->totalFrames > 1 && document->currentFrame < document->totalFrames - 1) {
        ++document->currentFrame;
        return document;
    }
    // Needed because turnPage resets the frame only for documents that have a frame table.
    document->currentFrame = 0;
    return nextPage(id);
}

std::shared_ptr<DocumentVO> FileModel::prevFrame(int id) {
    auto document = getDocument(id);
    if (!document)
        return nullptr;
    // Raising to 0 first keeps a frame of -1 from sinking further. A result below 0 means that the
    // page has no earlier frame.
    document->currentFrame = std::max(document->currentFrame, 0) - 1;
    return document->currentFrame < 0 ? prevPage(id, LandOn::LAST_FRAME) : document;
}

// Rooms

void FileModel::fileOwnerChange(int id, const QString& roomId, Assignment assignment) {
    const auto file = getFile(id);
    if (!file)
        return;
    // Works on a copy and hands it to fileOwnersChange, so storing, logging and the event happen
    // in one place. The event is sent even if the list comes out unchanged.
    QStringList roomIds = file->roomIds;
    if (assignment == Assignment::UNASSIGN)
        roomIds.removeOne(roomId);
    else if (!roomIds.contains(roomId))
        roomIds << roomId;
    fileOwnersChange(id, roomIds);
}

void FileModel::filesOwnersChange(const FileList& files, const QString& roomId, Assignment assignment) {
    // Each file is looked up by id, so the held object changes and not the one in the list, and
    // each held file sends its own event.
    for (const auto& file : files)
        fileOwnerChange(file->id, roomId, assignment);
}

void FileModel::fileOwnersChange(int id, const QStringList& roomIds) {
    const auto file = getFile(id);
    if (!file)
        return;
    file->roomIds = roomIds;
    Logger::log_fc("group", concat("file ", id, " is in the rooms ", roomIds.join(',')));
    dispatch(FileModelEvent{FileModelEvent::FILE_OWNER_CHANGE, id, file});
}

// Temporary files

void FileModel::addTempFile(std::shared_ptr<FileVO> file) {
    Logger::log_fc("file", concat("addTempFile ", file->fileName));
    state_.tempFiles.push_back(file);
    dispatch(FileModelEvent{FileModelEvent::ADD_TEMP_FILE, file->id, file});
}

void FileModel::removeTempFileByRemoteId(int remoteId) {
    dropTempFile(firstWith(state_.tempFiles, &FileVO::remoteId, remoteId));
}

void FileModel::dropTempFile(std::shared_ptr<FileVO> file) {
    // Look-ups that find nothing arrive here as null, which makes removing an unknown file
    // harmless.
    if (!file)
        return;
    Logger::log_fc("file", concat("removeTempFile ", file->fileName));
    std::erase(state_.tempFiles, file);
    dispatch(FileModelEvent{FileModelEvent::REMOVE_TEMP_FILE, file->id, file});
}

std::shared_ptr<FileVO> FileModel::getTempFileByTempId(const QString& tempFileId) const {
    // An empty id would match the first file that has none, and addFiles passes on the id of each
    // file it gets, empty or not.
    return tempFileId.isEmpty() ? nullptr : firstWith(state_.tempFiles, &FileVO::tempFileId, tempFileId);
}

FileList FileModel::getTempFilesByRoomId(int roomId) const {
    return filtered(state_.tempFiles, [roomId](const FileVO& file) { return file.roomId == roomId; });
}

void FileModel4Web::add2OpenedList(std::shared_ptr<FileVO> file) {
    // Compares pointers, so two objects with the same id both get in.
    if (std::ranges::count(openedFileList_, file) == 0)
        openedFileList_.push_back(std::move(file));
}

} // namespace velquo
