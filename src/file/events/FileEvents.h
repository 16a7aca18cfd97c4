#pragma once

#include "app/content/LoadEvent.h"
#include "file/FileVO.h"

#include <vector>

namespace velquo {

/// A document is to be opened, shown again at its current page, closed or deleted.
struct FileEvent : Event {
    static constexpr EventType OPEN{"com.velquo.file.events.FileEvent.open"};
    static constexpr EventType CLOSE{"com.velquo.file.events.FileEvent.close"};
    static constexpr EventType SYNC{"com.velquo.file.events.FileEvent.sync"};
    static constexpr EventType DELETE{"com.velquo.file.events.FileEvent.delete"};

    FileEvent(EventType type, int fileId, std::shared_ptr<FileVO> file = nullptr)
        : Event(type), fileId(fileId), file(std::move(file)) {}

    int fileId;
    std::shared_ptr<FileVO> file;
    /// Set by the file view, which hears a sync before the commands do, when it shows this file's content.
    bool isShown = false;
};

/// The course of loading a document's content.
struct FileLoadEvent : ILoadEvent {
    static constexpr EventType LOAD_START{"com.velquo.file.events.FileLoadEvent.loadStart"};
    static constexpr EventType LOAD_COMPLETE{"com.velquo.file.events.FileLoadEvent.loadComplete"};
    static constexpr EventType CANCEL_LOADING{"com.velquo.file.events.FileLoadEvent.cancelLoading"};
    static constexpr EventType LOAD_NORMAL_SWF_COMPLETE{"com.velquo.file.events.FileLoadEvent.loadNormalSwfComplete"};
    static constexpr EventType LOAD_PPT_COMPLETE{"com.velquo.file.events.FileLoadEvent.loadPPtComplete"};
    static constexpr EventType LOAD_IMAGE_COMPLETE{"com.velquo.file.events.FileLoadEvent.loadImageComplete"};

    explicit FileLoadEvent(EventType type, std::shared_ptr<DocumentVO> file = nullptr, QString path = {},
                           std::shared_ptr<Node> content = nullptr)
        : ILoadEvent(type), file(std::move(file)), path(std::move(path)), content(std::move(content)) {}
    FileLoadEvent(EventType type, Bubbles bubbles) : ILoadEvent(type, bubbles) {}

    void setContent(std::shared_ptr<Node> loaded) override { content = std::move(loaded); }

    std::shared_ptr<DocumentVO> file;
    /// The address that was asked for. A presentation on the pad has only this, and no content.
    QString path;
    std::shared_ptr<Node> content;
};

/// Passes between the container of a paged document and the commands.
struct SwfFileEvent : Event {
    static constexpr EventType REDY{"swf.redy"};
    static constexpr EventType SYNC{"swf.sync"};
    static constexpr EventType PAGE_CHANGE{"swf.page.change"};
    static constexpr EventType FRAME_CHANGE{"swf.frame.change"};
    static constexpr EventType THUMB_CHANGE{"swf.frame.thumbChange"};

    /// As the page of a sync: stop, and report the frame reached.
    static constexpr int STOP_AND_REPORT = -1;

    SwfFileEvent(EventType type, int id, int page = 0, int frame = 0) : Event(type), id(id), page(page), frame(frame) {}

    int id;
    int page;
    int frame;
    int totalPageNum = 0;
    /// The frame count of each page.
    std::vector<int> totalFrames;
    bool isplay = false;
    bool toServer = false;
};

/// A picture container has come onto the stage.
struct ImageFileEvent : Event {
    static constexpr EventType REDY{"com.velquo.file.events.ImageFileEvent.redy"};

    ImageFileEvent(EventType type, int id) : Event(type), id(id) {}

    int id;
    int page = 0;
    int totalPageNum = 0;
};

} // namespace velquo
