/*
 * Passes paint events between the bus, a canvas and the displays of single objects. Incoming
 * records go through draw, which converts them with PaintPointUtil when their file counts as
 * doubled; finished, changed and deleted objects go out through ownChange, which converts the
 * other way and sends them as UPDATE_PAINT_LIST. A selection reported by the canvas goes out as
 * SET_SELECT, and a display acts on it only once its mediator has followed a first
 * PAINT_OBJ_SELECT.
 */
#include "paint/view/PaintViewMediator.h"

#include "file/model/IFileModel.h"
#include "paint/tools/PaintSprite.h"
#include "paint/view/PaintPointUtil.h"
#include "paint/view/PaintView.h"
#include "session/user/UserEvent.h"
#include "ui/VqButton.h"

namespace velquo {
namespace {

/// Hands a change of the own user to the paint flow, in the units of records.
PaintEvent ownChange(const IFileModel& files, PaintVO record, int fileId, int page) {
    // The given file and page replace whatever the record held, so record and event name the same
    // place.
    record.fileId = fileId;
    record.pageId = page;
    if (PaintPointUtil::isDoubled(files, fileId))
        record = PaintPointUtil::output(std::move(record));
    return PaintEvent{PaintEvent::UPDATE_PAINT_LIST, std::vector{std::move(record)}, fileId, page};
}

} // namespace

template <typename EventClass, typename Handler>
void PaintViewMediator::addFileListener(EventType type, Handler handler) {
    addContextListener(type, [this, handler](EventClass& event) {
        // The canvas's file is read at each event, not at registration, so the filter follows a
        // canvas that changes its file. With the canvas on file 7, an event for file 8 is dropped.
        if (event.fileId == view().fileId())
            handler(event);
    });
}

void PaintViewMediator::onRegister() {
    listenToPages();
    listenToControls();
    listenToCanvas();
}

void PaintViewMediator::listenToPages() {
    // Commands carry their records inside a CommandVo, while a page change carries a plain vector.
    // std::get throws when the event holds another type, so each event needs its own form.
    const auto drawCommand = [this](PaintEvent& event) { draw(std::get<CommandVo>(event.data).paints); };
    addFileListener<PaintEvent>(PaintEvent::PAINT_DRAW_COMPLETE, drawCommand);
    addFileListener<PaintEvent>(PaintEvent::PAINT_REDO_UNDO, drawCommand);
    addFileListener<PaintEvent>(PaintEvent::PAINT_PAGE_CHANGLE,
                                [this](PaintEvent& event) { draw(std::get<std::vector<PaintVO>>(event.data)); });
    // Only the page number changes here, and nothing is redrawn. Later changes are sent under this
    // number, and PAINT_RESET_DATA_CMD is compared with it.
    addFileListener<PaintEvent>(PaintEvent::SYNC_PAINT_PAGE,
                                [this](PaintEvent& event) { view().setFilePage(event.filePage); });
    addFileListener<PaintEvent>(PaintEvent::PAINT_RESET_CMD, [this](PaintEvent&) { view().clearPaintData(); });
    // Unlike PAINT_RESET_CMD, which empties the canvas whatever its page, this needs the page to
    // match too.
    addFileListener<PaintEvent>(PaintEvent::PAINT_RESET_DATA_CMD, [this](PaintEvent& event) {
        if (event.filePage == view().filePage())
            view().clearPaintData();
    });
    addContextListener(PaintViewEvent::CLEAR, [this] { view().clearPaintData(); });
}

void PaintViewMediator::listenToControls() {
    addContextListener(UserEvent::UPDATE_PAINT_AUTH, [this](UserEvent& event) {
        if (event.isSelf)
            view().setPaintAuth(event.isOn);
    });
    // This switch is not filtered by file, so it shows or hides the canvas whichever file it has.
    addContextListener(PaintEvent::PAINT_OPEN_OR_CLOSE,
                       [this](PaintEvent& event) { view().setVisible(std::get<bool>(event.data)); });
    addFileListener<PaintToolEvent>(PaintToolEvent::OPEN_FILE, [this](PaintToolEvent&) { view().setVisible(true); });
    addFileListener<PaintToolEvent>(PaintToolEvent::CLOSE_FILE, [this](PaintToolEvent&) { view().setVisible(false); });
    addFileListener<PaintBurshChangeEvent>(PaintBurshChangeEvent::PAINT_BURSH_CHANGE,
                                           [this](auto& event) { view().changeBursh(event.brushType, event.styleVo); });
    addFileListener<PaintChangeStyleEvent>(PaintChangeStyleEvent::PAINT_CHANGE_STYLE,
                                           [this](auto& event) { view().changeStyle(event.styleVo); });
}

void PaintViewMediator::listenToCanvas() {
    addViewListener(PaintViewEvent::PAINT_VIEW_COMPLETE, &PaintViewMediator::onChanged);
    addViewListener(PaintViewEvent::PAINT_OBJ_CHANGE, &PaintViewMediator::onChanged);
    addViewListener(PaintViewEvent::PAINT_STYLE_DATA, [this](PaintViewEvent& event) {
        dispatch(PaintBushToolEvent{PaintBushToolEvent::PAINT_BUSH_TOOL, std::get<PaintVO>(event.data), view().fileId(),
                                    view().filePage()});
    });
    addViewListener(PaintViewEvent::PAINT_OBJ_SELECT, [this](PaintViewEvent& event) {
        // The data is passed on as it is, null display included, because onSetSelect reads a
        // shared pointer from it.
        dispatch(PaintViewEvent{PaintViewEvent::SET_SELECT, event.data});
    });
    addViewListener(PaintViewEvent::PAINT_OBJ_UNSELECT, [this] { dispatch(PaintViewEvent{PaintViewEvent::UNSELECT}); });
    forwardToBus(BatonPosEvent::SEND_BATON_POINT_DATA);
}

// The records are the function's own copy, so converting them in place leaves those in the event
// unchanged for other listeners.
void PaintViewMediator::draw(std::vector<PaintVO> records) {
    if (PaintPointUtil::isDoubled(*fileModel, view().fileId())) {
        for (PaintVO& record : records)
            record = PaintPointUtil::input(std::move(record));
    }
    view().paintChangle(records);
}

void PaintViewMediator::onChanged(PaintViewEvent& event) {
    dispatch(ownChange(*fileModel, std::get<PaintVO>(event.data), view().fileId(), view().filePage()));
}

void PaintSpriteMediator::onRegister() {
    addViewListener(PaintViewEvent::PAINT_OBJ_SELECT, &PaintSpriteMediator::followSelection);
}

/// A page has thousands of displays, and one that was never selected has nothing to hear or to say.
void PaintSpriteMediator::followSelection() {
    addContextListener(PaintViewEvent::SET_SELECT, &PaintSpriteMediator::onSetSelect);
    addContextListener(PaintViewEvent::UNSELECT, &PaintSpriteMediator::onUnselect);
    addViewListener(PaintEvent::DELETE_PAINT_VO, &PaintSpriteMediator::onDelete);
}

void PaintSpriteMediator::onSetSelect(PaintViewEvent& event) {
    // The display must take in the selection first, as selected() then decides about the button.
    // The button is made at the first selection and kept, so later ones add no second.
    view().paintVOselect(std::get<std::shared_ptr<PaintSprite>>(event.data).get());
    if (view().selected() && !deleteButton_) {
        deleteButton_ = VqButton::create("p_m_8_1", "p_m_8_2");
        view().setDeleteBtn(deleteButton_);
    }
}

void PaintSpriteMediator::onUnselect() {
    view().unselect();
}

void PaintSpriteMediator::onDelete(PaintEvent& event) {
    const auto& record = std::get<PaintVO>(event.data);
    // File and page come from the record itself, since this mediator's view is a single object and
    // not the canvas.
    dispatch(ownChange(*fileModel, record, record.fileId, record.pageId));
}

} // namespace velquo
