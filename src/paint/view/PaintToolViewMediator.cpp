/*
 * Translates between a tool panel and the bus. What the panel raises goes out with the view's
 * current file and page; what comes in is mostly checked against the view's file before it changes
 * the panel. Brush, current style and draw right are kept in the view, so a colour or thickness
 * pick edits the style that the last brush choice or object selection put there, and then sends a
 * copy.
 */
#include "paint/view/PaintToolViewMediator.h"

#include "paint/view/PaintToolView.h"
#include "service/constants/FileConstants.h"
#include "session/user/UserEvent.h"

namespace velquo {

void PaintToolViewMediator::onRegister() {
    listenToPanel();
    listenToBus();
}

void PaintToolViewMediator::listenToPanel() {
    addViewListener(PaintViewEvent::SELECT_BRUSH, &PaintToolViewMediator::onSelectBrush);
    addViewListener(PaintViewEvent::CHANGE_COLOR,
                    [this](PaintViewEvent& event) { changeStyle(&PaintStyleVO::color, std::get<Rgb>(event.data)); });
    addViewListener(PaintViewEvent::CHANGE_THICKNESS, [this](PaintViewEvent& event) {
        // The pick arrives as an int while the field is a double, so the type is named; deduction
        // would find two.
        changeStyle<double>(&PaintStyleVO::thickness, std::get<int>(event.data));
    });
    addViewListener(PaintViewEvent::CHANGE_ALPHA, [this](PaintViewEvent& event) {
        // Alpha comes in percent: 40 is stored as 0.4.
        changeStyle(&PaintStyleVO::alpha, std::get<int>(event.data) / 100.0);
    });

    addViewListener(PaintViewEvent::PAINT_VIEW_UNDO, [this] {
        dispatch(PaintUndoRedoEvent{PaintUndoRedoEvent::UNDO, view().fileId(), view().filePage()});
    });
    addViewListener(PaintViewEvent::PAINT_VIEW_REDO, [this] {
        dispatch(PaintUndoRedoEvent{PaintUndoRedoEvent::REDO, view().fileId(), view().filePage()});
    });
    addViewListener(PaintViewEvent::PAINT_ALL_CLEAR, [this] { raise(PaintEvent::CLEAR_PAINT_COMMAND); });

    addViewListener(PaintViewEvent::PAINT_BG_CHANGE, [this](PaintViewEvent& event) {
        const int page = std::get<int>(event.data);
        // Sent without raise(), since the event must name the new page and not the panel's current
        // one.
        dispatch(PaintEvent{PaintEvent::PAINT_SET_PAGE, page, view().fileId(), page});
    });
    addViewListener(PaintViewEvent::PAINT_PAGE_CHANGE, [this](PaintViewEvent& event) {
        using PageTurn = PaintViewEvent::PageTurn;
        raise(PaintEvent::PAINT_SET_PAGE, std::get<PageTurn>(event.data) == PageTurn::UP ? 1 : -1);
    });
    addViewListener(PaintViewEvent::PAINT_OPEN_OR_CLOSE, [this](PaintViewEvent& event) {
        raise(PaintEvent::PAINT_OPEN_OR_CLOSE, std::get<bool>(event.data));
    });
}

void PaintToolViewMediator::listenToBus() {
    // Ahead of the document container, whose layout depends on whether the panel shows.
    addContextListener(UserEvent::UPDATE_PAINT_AUTH, &PaintToolViewMediator::onPaintAuth, 2);
    addContextListener(PaintEvent::PAINT_OPEN_OR_CLOSE, &PaintToolViewMediator::onOpenOrClose);
    // Comes back through the view's SELECT_BRUSH event to onSelectBrush, which sends the cancel on
    // without a style.
    addContextListener(PaintEvent::PAINT_BRUSH_SELECT_CANCEL, [this] { view().cancelBrush(); });

    addContextListener(PaintEvent::PAINT_STEP_CHANGE, [this](PaintEvent& event) {
        // Steps of another page of the same file must not overwrite those on show.
        if (isOwnFile(event) && event.filePage == view().filePage())
            view().updateStepTxt(std::get<PaintSteps>(event.data));
    });
    addContextListener(PaintEvent::SYNC_PAINT_PAGE, [this](PaintEvent& event) {
        if (isOwnFile(event))
            view().setFilePage(event.filePage);
    });
    addContextListener(PaintBushToolEvent::PAINT_BUSH_TOOL, [this](PaintBushToolEvent& event) {
        // The panel gets its own copy, so picks for this object do not alter the style remembered
        // for a brush.
        if (isOwnFile(event))
            view().setBrushStyle(std::make_shared<PaintStyleVO>(event.paintVo.style), event.paintVo.paintObjectType);
    });
    addContextListener(PaintToolEvent::OPEN_FILE, [this](PaintToolEvent& event) {
        if (isOwnFile(event)) {
            hasFileOpen_ = true;
            applyVisibilityRule();
        }
    });
    addContextListener(PaintToolEvent::CLOSE_FILE, [this](PaintToolEvent& event) {
        if (isOwnFile(event)) {
            hasFileOpen_ = false;
            // Only hides the panel; the draw right stays in the view, so a later OPEN_FILE can
            // show it again.
            view().setVisible(false);
        }
    });
}

void PaintToolViewMediator::onSelectBrush(PaintViewEvent& event) {
    const Brush brush = std::get<Brush>(event.data);
    const auto style = view().getStyleVo(brush);
    view().brushType = brush;
    view().setBrushStyle(style, brush);
    // Goes out last, when the view already holds the new brush and style. The style is sent by
    // value, so later picks do not reach into what was sent.
    dispatch(PaintBurshChangeEvent{PaintBurshChangeEvent::PAINT_BURSH_CHANGE, brush,
                                   style ? std::optional{*style} : std::nullopt, view().fileId(), view().filePage()});
}

template <typename T>
void PaintToolViewMediator::changeStyle(T PaintStyleVO::* property, T value) {
    const auto style = view().selectStyleVo;
    // The exchange stores the value and compares the one before: picking 4 over 4 sends nothing,
    // picking 6 over 4 stores 6 and sends the style. Without a current style, as after a cancel,
    // the pick is dropped.
    if (!style || std::exchange((*style).*property, value) == value)
        return;
    dispatch(
        PaintChangeStyleEvent{PaintChangeStyleEvent::PAINT_CHANGE_STYLE, *style, view().fileId(), view().filePage()});
}

void PaintToolViewMediator::raise(EventType type, PaintEvent::Data data) {
    dispatch(PaintEvent{type, std::move(data), view().fileId(), view().filePage()});
}

void PaintToolViewMediator::onPaintAuth(UserEvent& event) {
    // Changes to other users' rights do not concern the own panel.
    if (!event.isSelf)
        return;
    view().isOn = event.isOn;
    applyVisibilityRule();
}

void PaintToolViewMediator::onOpenOrClose(PaintEvent& event) {
    // The whiteboard needs no opened file; a document's panel does. Unlike applyVisibilityRule,
    // this leaves the chosen brush alone.
    const bool hasPage = hasFileOpen_ || view().fileId() == FilePaintConstant::BLACKBOARD_FILE_ID;
    view().setVisible(std::get<bool>(event.data) && view().isOn && hasPage);
}

void PaintToolViewMediator::applyVisibilityRule() {
    // The view's file id starts at 0, so a panel that was given no file stays hidden. Each call
    // also resets the brush, to the default one or to none.
    view().setPaintAuth(view().isOn && view().fileId() != 0);
}

bool PaintToolViewMediator::isOwnFile(const PaintPageEvent& event) const {
    return event.fileId == view().fileId();
}

} // namespace velquo
