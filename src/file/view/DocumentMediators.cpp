/*
 * Connects the document tab's views to the event bus: views' own events are forwarded out, and bus
 * events are turned into calls on the views. Several mediators listen to the same file events, and
 * priorities settle who goes first. File view, player and toolbar learn of an opened file before
 * the commands run, and the container reacts to cleared or closed content after the file view has
 * dropped it. Mediators that remember a file compare ids, so that closing another file leaves
 * their view alone.
 */
#include "file/view/DocumentMediators.h"

#include "app/config/LanguageUtil.h"
#include "app/log/Logger.h"
#include "file/events/DocumentViewEvents.h"
#include "file/events/FileEvents.h"
#include "file/model/FileModelEvents.h"
#include "file/model/IFileModel.h"
#include "file/view/DocumentContainerView.h"
#include "file/view/FilePlayer.h"
#include "file/view/FileToolbar.h"
#include "file/view/FileView.h"
#include "file/view/VqScaleSprite.h"
#include "paint/Brush.h"
#include "paint/PaintEvents.h"
#include "paint/view/PaintViewEvents.h"
#include "session/user/UserEvent.h"
#include "view/centre/CenterEvents.h"

namespace velquo {
namespace {

/// Content that is loaded already arrives inside the command, so the views must know its file by then.
constexpr int BEFORE_COMMANDS = 2;
// A higher number runs earlier. The tool panel must have reacted to the drawing right first,
// because the layout depends on whether the tools are visible.
constexpr int AFTER_TOOL_PANEL = 1;
// Lower than the file view's own handlers for close and clear, which take no explicit priority.
// The container asks whether the view is empty, so it has to come after them.
constexpr int AFTER_FILE_VIEW = -1;

} // namespace

// The document tab

void DocumentContainerViewMediator::onRegister() {
    forwardToBus(DocumentContainerViewEvent::RESIZE);
    // These events can change which bars are visible, and with them the area left for the
    // document.
    for (const EventType type : {FilePlayerEvent::OPEN, FileEvent::OPEN, FileEvent::SYNC})
        addContextListener(type, &DocumentContainerViewMediator::relayout);
    // `followContent` serves both directions: new content sets the canvas size, and lost content
    // brings the background back.
    for (const EventType type : {FileViewEvent::CONTENT_W_H_INIT, FileViewEvent::CLEAR, FileEvent::CLOSE})
        addContextListener(type, &DocumentContainerViewMediator::onContentChanged, AFTER_FILE_VIEW);
    followScale();
    followPainting();
    followLoading();
}

// The value's type depends on the event: UPDATE_SCALE must carry a double, CONTENT_CENTER a QSizeF
// and CONTENT_XY a QPointF, since `std::get` throws on another alternative.
void DocumentContainerViewMediator::followScale() {
    using ViewEvent = DocumentContainerViewEvent;
    addContextListener(ViewEvent::UPDATE_SCALE, [this](const ViewEvent& event) {
        view().zoomLayer().setContentScale(std::get<double>(event.value));
    });
    addContextListener(ViewEvent::CONTENT_CENTER, [this](const ViewEvent& event) {
        const QSizeF size = std::get<QSizeF>(event.value);
        view().zoomLayer().contentCenter(size.width(), size.height());
    });
    addContextListener(ViewEvent::CONTENT_ZERO, [this] { view().zoomLayer().contentZero(); });
    addContextListener(ViewEvent::CONTENT_XY, [this](const ViewEvent& event) {
        const QPointF point = std::get<QPointF>(event.value);
        view().zoomLayer().contentXY(point.x(), point.y());
    });
    addContextListener(ViewEvent::SHOW_FILE_SCALE_SLIDER_PANEL, [this] { view().showFileScalePanel(); });
}

void DocumentContainerViewMediator::followPainting() {
    addContextListener(PaintEvent::SET_PAINT_PAGE_INDEX,
                       [this](const PaintEvent& event) { view().setPaintPage(event.fileId, event.filePage); });
    // Dragging pans the document only while no brush is chosen; with a brush the same movement has
    // to draw.
    addContextListener(PaintBurshChangeEvent::PAINT_BURSH_CHANGE, [this](const PaintBurshChangeEvent& event) {
        view().zoomLayer().setCanDrag(event.brushType == NO_BRUSH);
    });
    // Another user's drawing right does not alter the own tools, so only the own one calls for a
    // new layout.
    const auto onDrawRight = [this](const UserEvent& event) {
        if (event.isSelf)
            relayout();
    };
    addContextListener(UserEvent::UPDATE_PAINT_AUTH, onDrawRight, AFTER_TOOL_PANEL);
}

void DocumentContainerViewMediator::followLoading() {
    addContextListener(FileLoadEvent::LOAD_START, &DocumentContainerViewMediator::onLoadStart);
    for (const EventType type : {FileLoadEvent::LOAD_IMAGE_COMPLETE, FileLoadEvent::LOAD_NORMAL_SWF_COMPLETE})
        addContextListener(type, &DocumentContainerViewMediator::onLoadComplete);
    addContextListener(LoadEvent::ERROR, &DocumentContainerViewMediator::onLoadError);
    // These end the wait whatever address was awaited, so the ring closes without a comparison.
    for (const EventType type : {FileLoadEvent::CANCEL_LOADING, FileLoadEvent::LOAD_PPT_COMPLETE, FileViewEvent::CLEAR})
        addContextListener(type, [this] { view().onCloseLoading(); });
}

// The latest start decides what is awaited. If a ring is open already it stays, and from now on
// waits for the new address.
void DocumentContainerViewMediator::onLoadStart(const FileLoadEvent& start) {
    Logger::log(concat("FilePanelMediator loadStart ", start.file ? start.file->id : 0));
    awaitedPath_ = start.path;
    view().openLoading(LanguageUtil::getText(515));
}

// Completions can arrive for content that is no longer wanted. After a move from page 1 to page 2,
// a late page 1 matches neither the current address nor the awaited one, and the ring stays for
// page 2. A file without a content path gives an empty optional, which never equals the completed
// path.
void DocumentContainerViewMediator::onLoadComplete(const FileLoadEvent& completion) {
    const int fileId = completion.file->id;
    const bool isWanted = view().fileView().isCurrent(fileId) && completion.path == fileModel->getContentPath(fileId);
    if (isWanted || completion.path == awaitedPath_)
        view().onCloseLoading();
}

// An error may concern several addresses; the ring closes only if the awaited one is among them.
void DocumentContainerViewMediator::onLoadError(const LoadEvent& error) {
    if (error.resUrls.contains(awaitedPath_))
        view().onCloseLoading();
}

void DocumentContainerViewMediator::onContentChanged() {
    view().followContent();
}

void DocumentContainerViewMediator::relayout() {
    view().resize();
}

// The file view

void FileViewMediator::onRegister() {
    // OPEN and SYNC share a handler, so a document that is first heard of through a sync becomes
    // current as well.
    addContextListener(FileEvent::OPEN, &FileViewMediator::onShowFile, BEFORE_COMMANDS);
    addContextListener(FileEvent::SYNC, &FileViewMediator::onShowFile, BEFORE_COMMANDS);
    addContextListener(FileEvent::CLOSE, &FileViewMediator::onClose);
    addContextListener(
        FileLoadEvent::LOAD_COMPLETE,
        [this](const FileLoadEvent& event) { view().addContent(event.content, event.file->id); }, BEFORE_COMMANDS);
    // Removes the content and the current file together; otherwise the view would still count the
    // old file as current.
    addContextListener(FileViewEvent::CLEAR, [this] {
        view().clear();
        view().setData({});
    });
    addContextListener(SwfFileEvent::SYNC, [this](const SwfFileEvent& event) {
        view().syncSwf(event.id, event.page, event.frame, Playback{event.isplay});
    });
    forwardToBus({SwfFileEvent::REDY, SwfFileEvent::PAGE_CHANGE, SwfFileEvent::FRAME_CHANGE,
                  FileViewEvent::CONTENT_W_H_INIT, FileViewEvent::THUMB_COMPLETE});
}

// Takes the event by non-const reference to answer through it: `isShown` tells later listeners
// whether the view already shows this file. `setData` comes first, so the answer refers to the new
// current file.
void FileViewMediator::onShowFile(FileEvent& event) {
    Logger::log(
        concat("FilePanelMediator ", event.type() == FileEvent::OPEN ? "openFile " : "syncFile ", event.fileId));
    view().setData(event.fileId);
    event.isShown = view().shows(event.fileId);
}

// The closed file's content is removed in any case, but the view is emptied only if that file is
// current. Closing file 3 while 7 is current leaves 7 in place.
void FileViewMediator::onClose(const FileEvent& event) {
    view().removeContentById(event.fileId);
    if (view().isCurrent(event.fileId)) {
        // What it still shows may be an earlier file's, which this one never came to replace.
        view().clear();
        view().setData({});
    }
}

// The page player

void FilePlayerMediator::onRegister() {
    forwardToBus({FilePlayerEvent::NEXT_PAGE, FilePlayerEvent::PREV_PAGE, FilePlayerEvent::PLAY, FilePlayerEvent::PAUSE,
                  FilePlayerEvent::NEXT_FRAME, FilePlayerEvent::UP_FRAME, FilePlayerEvent::CLICK_COMBOBOX,
                  FilePlayerEvent::TEACHER_BTN_CLICK});
    // The id must be known before the commands run, because the page listeners below ignore events
    // for any other file.
    addContextListener(
        FileEvent::OPEN, [this](const FileEvent& event) { view().setFileId(event.fileId); }, BEFORE_COMMANDS);
    addContextListener(FileEvent::CLOSE, [this](const FileEvent& event) {
        if (event.fileId == view().fileId())
            view().reset();
    });
    addContextListener(FileViewEvent::CLEAR, [this] { view().reset(); });
    addContextListener(FilePlayerEvent::OPEN, &FilePlayerMediator::onOpen);
    addContextListener(FilePlayerEvent::CLOSE, [this] { view().hide(); });

    // Page changes are announced for documents that are not in the player too, hence the
    // comparison of ids.
    addContextListener(FileModelUpdatePageNumEvent::UPDATE_PAGE_NUM, [this](const FileModelUpdatePageNumEvent& event) {
        if (event.fileId != view().fileId())
            return;
        view().updateCurrentPage();
        view().updateFrameBtns(false);
    });
    for (const EventType type : {SwfFileEvent::SYNC, SwfFileEvent::PAGE_CHANGE}) {
        addContextListener(type, [this](const SwfFileEvent& event) {
            // A negative page in the event names no page to show, so the display is left as it is.
            if (event.id == view().fileId() && event.page >= 0)
                view().updateCurrentPage();
        });
    }
}

// Passes true for the frame buttons only for PRESENTER_FLASH. Without a file in the event the
// player appears with its buttons unchanged.
void FilePlayerMediator::onOpen(const FilePlayerEvent& event) {
    view().show();
    if (event.file)
        view().updateFrameBtns(event.file->fileType == FileType::PRESENTER_FLASH);
}

// The fit buttons and the slider

void FileToolbarMediator::onRegister() {
    forwardToBus(
        {FileToolbarEvent::SCALE_BTN_CLICK, FileToolbarEvent::HORIZONTAL_BTN_CLICK, FileToolbarEvent::FULL_BTN_CLICK});
    addContextListener(FileToolbarEvent::SELECT_FULL,
                       [this](const FileToolbarEvent& event) { view().selectFullBtn(event.selected); });
    addContextListener(FileToolbarEvent::SELECT_HORIZONTAL,
                       [this](const FileToolbarEvent& event) { view().selectHScaleBtn(event.selected); });

    // Remembers the file opened last, so a late close of an earlier one is ignored: after opening
    // 4 and then 9, closing 4 keeps the toolbar.
    const auto onOpen = [this](const FileEvent& event) {
        openFileId_ = event.fileId;
        view().show();
    };
    const auto onClose = [this](const FileEvent& event) {
        if (event.fileId == openFileId_)
            view().hide();
    };
    // Coming back to the document tab shows the toolbar only if it still has a file. This relies
    // on `hideOnly`, used when another tab is chosen, leaving `hasFile` untouched.
    const auto onDocumentTab = [this] {
        if (view().hasFile())
            view().show();
    };
    // Runs ahead of the container's layout on the same OPEN event, which asks the toolbar
    // `hasFile` to decide whether the paint tools take space.
    addContextListener(FileEvent::OPEN, onOpen, BEFORE_COMMANDS);
    addContextListener(FileEvent::CLOSE, onClose, BEFORE_COMMANDS);
    addContextListener(FileViewEvent::CLEAR, [this] { view().hide(); });
    addContextListener(CenterViewEvent::SELECT_VIEW_TO_DOCUMENT, onDocumentTab, BEFORE_COMMANDS);
    addContextListener(CenterViewEvent::SELECT_VIEW_TO_ANOTHER, [this] { view().hideOnly(); }, BEFORE_COMMANDS);
}

// The two directions use different events: the user's change goes out as PERCENT_CHANGE, and a
// scale set elsewhere comes in as UPDATE.
void FileScaleSliderPanelMediator::onRegister() {
    forwardToBus(FileScalePanelEvent::PERCENT_CHANGE);
    addContextListener(FileScalePanelEvent::UPDATE,
                       [this](const FileScalePanelEvent& event) { view().updateValue(event.scale); });
}

} // namespace velquo
