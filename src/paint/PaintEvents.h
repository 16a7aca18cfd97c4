#pragma once

#include "paint/PaintVO.h"
#include "platform/events/Event.h"

#include <QPointF>

#include <variant>

namespace velquo {

/// How many commands of a page can be redone and undone.
struct PaintSteps {
    int redoCount = 0;
    int undoCount = 0;
};

/// Something about one page of a file; the whiteboard is a file too.
struct PaintPageEvent : Event {
    PaintPageEvent(EventType type, int fileId, int filePage, Bubbles bubbles = Bubbles::No)
        : Event(type, bubbles), fileId(fileId), filePage(filePage) {}

    int fileId;
    int filePage;
};

/// The paint flow's event. Each type names the data that it carries.
struct PaintEvent : PaintPageEvent {
    using Data = std::variant<std::monostate, int, bool, PaintVO, std::vector<PaintVO>, CommandVo, PaintSteps>;

    /// The own user has changed these objects.
    static constexpr EventType UPDATE_PAINT_LIST{"update_paint_list"};
    /// A command has come from the server.
    static constexpr EventType UPDATE_PAINT_ELEMENT{"update_paint_element"};
    /// A document has moved to the page.
    static constexpr EventType PAINT_SET_PAGE{"paint_set_page"};
    static constexpr EventType CLEAR_PAINT_COMMAND{"com.velquo.events.paint.clearPaintCommand"};
    static constexpr EventType UPDATE_PAINT_PAGE_COUNT{"Update_Paint_Page_Count"};
    /// The page is about to be shown.
    static constexpr EventType PAINT_RESET_CMD{"Paint_reset_cmd"};
    /// The objects of the page being shown.
    static constexpr EventType PAINT_PAGE_CHANGLE{"paint_page_changle"};
    /// A received command to draw.
    static constexpr EventType PAINT_DRAW_COMPLETE{"Paint_draw_complete"};
    /// An undone or redone command to draw.
    static constexpr EventType PAINT_REDO_UNDO{"paint_redo_undo"};
    /// The page has lost its objects.
    static constexpr EventType PAINT_RESET_DATA_CMD{"paint_reset_Data_cmd"};
    /// The page's steps.
    static constexpr EventType PAINT_STEP_CHANGE{"Paint_step_change"};
    static constexpr EventType SYNC_PAINT_PAGE{"sync_paint_page"};
    static constexpr EventType PAINT_BRUSH_SELECT_CANCEL{"Paint_Brush_Select_Cancel"};
    /// Whether the drawings are shown.
    static constexpr EventType PAINT_OPEN_OR_CLOSE{"paint_open_or_close"};
    static constexpr EventType SET_PAINT_PAGE_INDEX{"PaintEvent.set_paint_page_index"};
    /// The page whose board is to be shown.
    static constexpr EventType PAINT_BG_CHANGE{"paint_bg_change_mediator"};

    // From an input tool or an object's display, with the object.
    static constexpr EventType DRAWCOMPLETE{"com.velquo.events.paint.drawComplete"};
    static constexpr EventType DASHEDRECT_DELETE{"DashedRect_Delete"};
    static constexpr EventType DELETE_PAINT_VO{"delete_paint_vo"};

    explicit PaintEvent(EventType type, Data data = {}, int fileId = 0, int filePage = 0)
        : PaintPageEvent(type, fileId, filePage,
                         type == DRAWCOMPLETE || type == DASHEDRECT_DELETE ? Bubbles::Yes : Bubbles::No),
          data(std::move(data)) {}

    Data data;
};

/// Shows the drawings of a page.
struct SetPaintIndexEvent : PaintPageEvent {
    static constexpr EventType SET_PAINT_INDEX{"SetPaintIndexEvent.setPaintIndex"};
    using PaintPageEvent::PaintPageEvent;
};

/// Fetches a page's drawings, unless they are there.
struct PaintGetCommandEvent : PaintPageEvent {
    static constexpr EventType PAINT_GET_COMMAND{"paint_get_command"};
    using PaintPageEvent::PaintPageEvent;
};

/// Fetches a page's drawings if need be, and shows them.
struct PaintCheckPageDataEvent : PaintPageEvent {
    static constexpr EventType PAINT_CHECK_PAGE_DATA{"paint_check_page_data"};
    using PaintPageEvent::PaintPageEvent;
};

/// Asks for a step through the own history of a page.
struct PaintUndoRedoEvent : PaintPageEvent {
    static constexpr EventType UNDO{"PaintUndoRedoEvent.undo"};
    static constexpr EventType REDO{"PaintUndoRedoEvent.redo"};
    using PaintPageEvent::PaintPageEvent;
};

/// A document has been opened or closed, and its canvas and tool panel with it.
struct PaintToolEvent : PaintPageEvent {
    static constexpr EventType OPEN_FILE{"com.velquo.paint.event.PaintToolEvent.open_file"};
    static constexpr EventType CLOSE_FILE{"com.velquo.paint.event.PaintToolEvent.close_file"};

    PaintToolEvent(EventType type, int fileId, int filePage = 0) : PaintPageEvent(type, fileId, filePage) {}
};

/// Tells the room which page of the whiteboard is open.
struct PaintOpenToCmdEvent : Event {
    static constexpr EventType OPEN{"com.velquo.paint.event.PaintOpenToCmdEvent.OPEN"};

    PaintOpenToCmdEvent(EventType type, int filePage) : Event(type), filePage(filePage) {}

    int filePage;
};

/// Where the own pointer is, for the room to follow.
struct BatonPosEvent : Event {
    static constexpr EventType SEND_BATON_POINT_DATA{"BatonPosEvent.send_baton_Point_Data"};

    BatonPosEvent(EventType type, QPointF mousePos, int status) : Event(type), mousePos(mousePos), status(status) {}

    QPointF mousePos;
    int status;
};

} // namespace velquo
