#pragma once

#include "file/FileVO.h"
#include "platform/events/Event.h"

#include <QPointF>
#include <QSizeF>

#include <variant>

namespace velquo {

class Bitmap;

/// Passes between the document tab and the scale commands.
struct DocumentContainerViewEvent : Event {
    /// With the size of the visible area.
    static constexpr EventType RESIZE{"com.events.conter.DocumentContainerViewEvent.resize"};
    /// With the scale.
    static constexpr EventType UPDATE_SCALE{"com.events.conter.DocumentContainerViewEvent.updateScale"};
    /// With the natural size of the content.
    static constexpr EventType CONTENT_CENTER{"com.events.conter.DocumentContainerViewEvent.contentCenter"};
    static constexpr EventType CONTENT_ZERO{"com.events.conter.DocumentContainerViewEvent.contentZero"};
    /// With a point.
    static constexpr EventType CONTENT_XY{"com.events.conter.DocumentContainerViewEvent.contentXY"};
    static constexpr EventType SHOW_FILE_SCALE_SLIDER_PANEL{
        "com.events.conter.DocumentContainerViewEvent.showFileScaleSliderPanel"};

    using Value = std::variant<std::monostate, double, QSizeF, QPointF>;

    explicit DocumentContainerViewEvent(EventType type, Value value = {}) : Event(type), value(value) {}

    Value value;
};

/// The file view knows the size of new content, or is to be emptied.
struct FileViewEvent : Event {
    static constexpr EventType CONTENT_W_H_INIT{"com.events.view.file.FileViewEvent.contentWHInit"};
    static constexpr EventType THUMB_COMPLETE{"com.events.view.file.FileViewEvent.thumbComplete"};
    static constexpr EventType CLEAR{"com.events.view.file.FileViewEvent.clear"};

    explicit FileViewEvent(EventType type) : Event(type) {}

    int fileId = 0;
    /// Only for a picture.
    std::shared_ptr<Bitmap> content;
    double contentW = 0;
    double contentH = 0;
};

/// A tap on the page player, or a request to show or hide it.
struct FilePlayerEvent : Event {
    static constexpr EventType NEXT_PAGE{"com.view.file.events.FilePlayerEvent.nextPage"};
    static constexpr EventType PREV_PAGE{"com.view.file.events.FilePlayerEvent.prevPage"};
    static constexpr EventType NEXT_FRAME{"com.view.file.events.FilePlayerEvent.NextFrame"};
    static constexpr EventType UP_FRAME{"com.view.file.events.FilePlayerEvent.UpFrame"};
    static constexpr EventType TEACHER_BTN_CLICK{"com.view.file.events.FilePlayerEvent.teacherBtnClick"};
    static constexpr EventType CLICK_COMBOBOX{"com.view.file.events.FilePlayerEvent.Click.Combobox"};
    static constexpr EventType PLAY{"com.view.file.events.FilePlayerEvent.play"};
    static constexpr EventType PAUSE{"com.view.file.events.FilePlayerEvent.pause"};
    static constexpr EventType OPEN{"com.view.file.events.FilePlayerEvent.open"};
    static constexpr EventType CLOSE{"com.view.file.events.FilePlayerEvent.close"};
    static constexpr EventType MOVE{"com.view.file.events.FilePlayerEvent.move"};

    explicit FilePlayerEvent(EventType type, int fileId = 0, std::shared_ptr<FileVO> file = nullptr)
        : Event(type), fileId(fileId), file(std::move(file)) {}

    int fileId;
    /// On `OPEN`, the room's focus document.
    std::shared_ptr<FileVO> file;
    /// On `CLICK_COMBOBOX`, the chosen page.
    int pageId = 0;
};

/// A tap on a fit button, or what the scale commands tell the buttons.
struct FileToolbarEvent : Event {
    static constexpr EventType HORIZONTAL_BTN_CLICK{"com.events.view.file.FileToolbarEvent.horizontalBtnClick"};
    static constexpr EventType FULL_BTN_CLICK{"com.events.view.file.FileToolbarEvent.fullBtnClick"};
    static constexpr EventType SCALE_BTN_CLICK{"com.events.view.file.FileToolbarEvent.scaleBtnClick"};
    static constexpr EventType SELECT_FULL{"com.events.view.file.FileToolbarEvent.selectFullBtn"};
    static constexpr EventType SELECT_HORIZONTAL{"com.events.view.file.FileToolbarEvent.selectHorizontal"};
    static constexpr EventType UPDATE_SCALE{"com.events.view.file.FileToolbarEvent.updateScale"};
    static constexpr EventType SHOW{"com.events.view.file.FileToolbarEvent.show"};
    static constexpr EventType HIDE{"com.events.view.file.FileToolbarEvent.hide"};

    explicit FileToolbarEvent(EventType type) : Event(type) {}

    bool selected = false;
    /// In percent.
    double scale = 0;
};

/// Carries a percentage between the scale slider and the scale commands.
struct FileScalePanelEvent : Event {
    static constexpr EventType PERCENT_CHANGE{"com.events.view.file.FileScalePanelEvent.percentChange"};
    static constexpr EventType UPDATE{"com.events.view.file.FileScalePanelEvent.update"};

    FileScalePanelEvent(EventType type, double scale) : Event(type), scale(scale) {}

    double scale;
};

} // namespace velquo
