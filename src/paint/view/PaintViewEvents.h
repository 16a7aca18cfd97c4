#pragma once

#include "paint/Brush.h"
#include "paint/PaintEvents.h"
#include "platform/display/Color.h"

#include <memory>
#include <optional>

namespace velquo {

class PaintSprite;

/// What the tool panel and the canvas tell their mediators. Each type names the data that it carries.
struct PaintViewEvent : Event {
    enum class PageTurn { UP, DOWN };
    using Data = std::variant<std::monostate, Brush, Rgb, int, bool, PageTurn, PaintVO, std::shared_ptr<PaintSprite>>;

    // From the panel.
    static constexpr EventType SELECT_BRUSH{"select_brush"};                              ///< The brush.
    static constexpr EventType CHANGE_COLOR{"change_color"};                              ///< The colour.
    static constexpr EventType CHANGE_THICKNESS{"change_Thickness"};                      ///< The thickness.
    static constexpr EventType CHANGE_ALPHA{"change_alpha"};                              ///< The opacity in percent.
    static constexpr EventType PAINT_BG_CHANGE{"Paint_bg_change"};                        ///< The page.
    static constexpr EventType PAINT_PAGE_CHANGE{"paint_page_change"};                    ///< The turn.
    static constexpr EventType PAINT_OPEN_OR_CLOSE{"paintviewevent_paint_open_or_close"}; ///< Whether open.
    static constexpr EventType PAINT_VIEW_UNDO{"Paint_view_Undo"};
    static constexpr EventType PAINT_VIEW_REDO{"Paint_view_Redo"};
    static constexpr EventType PAINT_ALL_CLEAR{"paint_all_clear"};

    // From the canvas.
    static constexpr EventType PAINT_VIEW_COMPLETE{"paint_view_complete"}; ///< The finished object.
    static constexpr EventType PAINT_OBJ_CHANGE{"paint_obj_change"};       ///< The moved or restyled object.
    static constexpr EventType PAINT_STYLE_DATA{"Paint_style_data"};       ///< The selected object.
    static constexpr EventType PAINT_OBJ_SELECT{"Paint_obj_select"};       ///< The selected display, or null.
    static constexpr EventType PAINT_OBJ_UNSELECT{"Paint_obj_unselect"};

    // On the bus.
    static constexpr EventType SET_SELECT{"setselect"}; ///< The selected display, or null.
    static constexpr EventType UNSELECT{"unselect"};
    /// Empties every canvas.
    static constexpr EventType CLEAR{"com.events.view.Paint.PaintViewEvent.clear"};

    explicit PaintViewEvent(EventType type, Data data = {}) : Event(type), data(std::move(data)) {}

    Data data;
};

/// A tool panel has another brush.
struct PaintBurshChangeEvent : PaintPageEvent {
    static constexpr EventType PAINT_BURSH_CHANGE{"Paint_bursh_change"};

    PaintBurshChangeEvent(EventType type, Brush brushType, std::optional<PaintStyleVO> styleVo, int fileId,
                          int filePage)
        : PaintPageEvent(type, fileId, filePage), brushType(brushType), styleVo(styleVo) {}

    Brush brushType;
    /// None for the brushes that draw nothing.
    std::optional<PaintStyleVO> styleVo;
};

/// An object has been selected, and the tool panel shows its style.
struct PaintBushToolEvent : PaintPageEvent {
    static constexpr EventType PAINT_BUSH_TOOL{"PaintBushToolEvent.PaintBushTool"};

    PaintBushToolEvent(EventType type, PaintVO paintVo, int fileId, int filePage)
        : PaintPageEvent(type, fileId, filePage), paintVo(std::move(paintVo)) {}

    PaintVO paintVo;
};

/// The style of the brush, or of the selected object, has been changed on the tool panel.
struct PaintChangeStyleEvent : PaintPageEvent {
    static constexpr EventType PAINT_CHANGE_STYLE{"PAINT_CHANGE_STYLE"};

    PaintChangeStyleEvent(EventType type, PaintStyleVO styleVo, int fileId, int filePage)
        : PaintPageEvent(type, fileId, filePage), styleVo(styleVo) {}

    PaintStyleVO styleVo;
};

} // namespace velquo
