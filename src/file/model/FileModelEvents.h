#pragma once

#include "file/FileVO.h"
#include "platform/events/Event.h"

namespace velquo {

/// A change of the file model.
struct FileModelEvent : Event {
    static constexpr EventType UPDATE{"com.velquo.file.events.FileModelEvent.update"};
    static constexpr EventType UPDATE_STATUS{"com.velquo.file.events.FileModelEvent.updateStatus"};
    static constexpr EventType ADD_TEMP_FILE{"com.velquo.file.events.FileModelEvent.addTempFile"};
    static constexpr EventType REMOVE_TEMP_FILE{"com.velquo.file.events.FileModelEvent.removeTempFile"};
    static constexpr EventType FILE_OWNER_CHANGE{"com.velquo.file.events.FileModelEvent.fileOwnerChange"};
    static constexpr EventType ADD_FILES{"com.velquo.file.events.FileModelEvent.addFiles"};
    static constexpr EventType REMOVE_FILE{"com.velquo.file.events.FileModelEvent.removeFiles"};

    FileModelEvent(EventType type, FileList files) : Event(type), files(std::move(files)) {}
    /// About one file, which is null when the model does not hold it.
    FileModelEvent(EventType type, int fileId, const std::shared_ptr<FileVO>& file)
        : Event(type), fileId(fileId), file(file), files(file ? FileList{file} : FileList{}) {}

    int fileId = 0;
    std::shared_ptr<FileVO> file;
    FileList files;
};

/// Tells the views which page a document is on.
struct FileModelUpdatePageNumEvent : Event {
    static constexpr EventType UPDATE_PAGE_NUM{"com.velquo.file.events.FileModelEvent.UPDATE_PAGE"};

    FileModelUpdatePageNumEvent(EventType type, const std::shared_ptr<DocumentVO>& document)
        : Event(type), fileId(document->id), currentPage(document->currentPage), fileVo(document) {}

    int fileId;
    int currentPage;
    std::shared_ptr<DocumentVO> fileVo;
};

/// Tells the views how many pages a document has.
struct FileModelUpdateTotalPageEvent : Event {
    static constexpr EventType UPDATE_TOTAL_PAGE_NUM{"com.velquo.file.events.FileModelEvent.updateTotalPage"};

    FileModelUpdateTotalPageEvent(EventType type, int fileId, int totalPageNum)
        : Event(type), fileId(fileId), totalPageNum(totalPageNum) {}

    int fileId;
    int totalPageNum;
};

} // namespace velquo
