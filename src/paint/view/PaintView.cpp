#include "paint/view/PaintView.h"

#include "app/resources/VqResUtils.h"
#include "configs/layout/VqUILayoutManager.h"
#include "paint/tools/DrawTool.h"
#include "paint/tools/Figures.h"
#include "paint/tools/PaintSprite.h"
#include "paint/view/PaintToolView.h"
#include "paint/view/PaintViewEvents.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"
#include "platform/display/Stage.h"
#include "platform/events/TurnBudget.h"
#include "platform/text/TextField.h"
#include "service/constants/FileConstants.h"

#include <limits>

namespace velquo {
namespace {

std::shared_ptr<Node> mouseIconFor(PaintToolType type) {
    if (type != PaintToolType::BATON)
        return nullptr;
    const auto icon = make<Bitmap>(VqResUtils::getRes("p_m_7"), Smoothing::ON);
    icon->setPosition(VqUILayoutManager::paintToolBar.getPaintBatonMouseOffset());
    return icon;
}

/// As many records as are painted well within a frame, even at the larger size class.
constexpr std::size_t RECORDS_A_PART = 16;

} // namespace

void PaintView::createChildren() {
    setCacheAsBitmap(true);
    setMouseChildren(false);
    // Unseen, but it lets a touch anywhere on the canvas reach it.
    setBackgroundColor(0x000FFF);
    setBackgroundAlpha(0);
    setBackground(true);
    addEventListener(PaintEvent::DRAWCOMPLETE, this, &PaintView::onDrawComplete);
    addEventListener(PaintEvent::DASHEDRECT_DELETE, this, &PaintView::onSpotlightDelete);
    addEventListener(PointerEvent::PRESS, this, &PaintView::onSelectPress);
}

void PaintView::destroy() {
    if (const auto tool = std::exchange(inputTool_, nullptr))
        tool->remove();
    pending_.clear();
    setIsDrag(false);
    VqSprite::destroy();
}

void PaintView::setpaintPage(int fileId, int page) {
    fileId_ = fileId;
    filePage_ = page;
}

CanvasKind PaintView::kind() const {
    return fileId_ == FilePaintConstant::BLACKBOARD_FILE_ID ? CanvasKind::WHITEBOARD : CanvasKind::DOCUMENT;
}

void PaintView::changeBursh(Brush brushType, const std::optional<PaintStyleVO>& style) {
    // A cancel comes unasked, with a lost right or a closed document. The last tool then stays, silent, and an open
    // text stays open until the next press outside the canvas. Another brush finishes the text at once.
    if (inputTool_) {
        if (brushType != NO_BRUSH)
            inputTool_->completeHandler();
        inputTool_->remove();
    }
    if (brushType != NO_BRUSH) {
        inputTool_ = DrawTool::getInBrush(brushType);
        if (inputTool_) {
            inputTool_->setStage(*this);
            inputTool_->setStyleVo(style.value_or(PaintStyleVO{}));
            inputTool_->setCanvasKind(kind());
            inputTool_->setMouseIcon(mouseIconFor(brushType));
        }
    }
    // Other brushes do not care which object is under the finger, and a full page has thousands to ask.
    setMouseChildren(brushType == SELECT_BRUSH || brushType == Brush::TEXT);
    setIsDrag(brushType == SELECT_BRUSH);
}

void PaintView::changeStyle(const PaintStyleVO& style) {
    if (inputTool_)
        inputTool_->setStyleVo(style);
    if (const auto display = stillShown(selected_)) {
        PaintVO record = display->paint();
        record.style = style;
        commitChange(std::move(record));
    }
}

void PaintView::paintChangle(std::span<const PaintVO> records) {
    const bool wasDrawing = isDrawing();
    pending_.insert(pending_.end(), records.begin(), records.end());
    if (!wasDrawing)
        drawing_.takeTurnNow();
}

/// Until the changes from elsewhere are drawn, the own ones wait behind them, so that the objects lie in the order of
/// the page.
void PaintView::show(PaintVO record) {
    if (!isDrawing())
        editPaint(record);
    else
        pending_.push_back(std::move(record));
}

void PaintView::drawNext() {
    if (!texts_.empty()) {
        layOutNextText();
        return;
    }
    if (!isPainting_) {
        drawPiece();
        isPainting_ = !texts_.empty();
        if (isPainting_)
            return;
    }
    // Each part is painted into the canvas's picture before more is drawn, so that the budget holds the painting too,
    // also of a single costly object; the screen is painted once, after this turn.
    const TurnBudget budget;
    Stage* root = stage();
    isPainting_ = root && !root->renderCache(*this, &budget);
}

void PaintView::drawPiece() {
    for (std::size_t drawn = 0; drawn < RECORDS_A_PART && !pending_.empty(); ++drawn) {
        drawRecord(pending_.front());
        keepTextToLayOut(pending_.front());
        pending_.pop_front();
    }
}

void PaintView::keepTextToLayOut(const PaintVO& record) {
    if (record.paintObjectType != PaintToolType::TEXT)
        return;
    if (const auto display = PaintSprite::find(*this, record.paintId)) {
        if (const auto field = textFieldOf(*display))
            texts_.push_back(field);
    }
}

void PaintView::layOutNextText() {
    const auto field = texts_.front().lock();
    if (!field || field->layOutWithin(TurnBudget{}, std::numeric_limits<double>::infinity()))
        texts_.pop_front();
}

void PaintView::drawRecord(const PaintVO& record) {
    editPaint(record);
    showStyleIfSelected(record);
}

/// The panel shows the style of the selected object as it is now.
void PaintView::showStyleIfSelected(const PaintVO& record) {
    if (const auto display = stillShown(selected_); display && display->paint().paintId == record.paintId)
        dispatchEvent(PaintViewEvent{PaintViewEvent::PAINT_STYLE_DATA, record});
}

void PaintView::editPaint(const PaintVO& record) {
    const auto tool = DrawTool::getOutBrush(record.paintObjectType);
    if (!tool)
        return;
    tool->setStage(*this);
    tool->setCanvasKind(kind());
    tool->setMouseIcon(mouseIconFor(record.paintObjectType));
    tool->setData(record);
}

void PaintView::clearPaintData() {
    pending_.clear();
    texts_.clear();
    isPainting_ = false;
    removeChildren();
}

std::vector<PaintVO> PaintView::clearPaintSprite() {
    std::vector<PaintVO> records;
    for (const auto& child : children())
        records.push_back(dynamic_cast<const PaintSprite&>(*child).paint());
    clearPaintData();
    return records;
}

void PaintView::onDrawComplete(PaintEvent& event) {
    auto record = std::get<PaintVO>(event.data);
    record.fileId = fileId_;
    record.pageId = filePage_;
    // From now on the author sees what everybody else does: the record, not the trace of the finger.
    show(record);
    if (isOn_)
        dispatchEvent(PaintViewEvent{PaintViewEvent::PAINT_VIEW_COMPLETE, std::move(record)});
}

void PaintView::onSpotlightDelete(PaintEvent& event) {
    auto record = std::get<PaintVO>(event.data);
    record.cmdType = PaintConst::DELETE;
    dispatchEvent(PaintViewEvent{PaintViewEvent::PAINT_VIEW_COMPLETE, std::move(record)});
}

void PaintView::setIsDrag(bool selecting) {
    isDrag_ = selecting;
    if (const auto display = stillShown(std::exchange(dragged_, {}))) {
        display->stopDrag();
        display->setPosition(display->paint().x, display->paint().y);
    }
    if (Stage* root = stage(); root && selecting) {
        root->addEventListener(PointerEvent::RELEASE, this, &PaintView::onSelectRelease);
        root->addEventListener(PointerEvent::CLICK, this, &PaintView::onScreenClick);
    } else if (root) {
        root->removeEventListener(PointerEvent::RELEASE, this, &PaintView::onSelectRelease);
        root->removeEventListener(PointerEvent::CLICK, this, &PaintView::onScreenClick);
    }
    select(nullptr);
}

void PaintView::onSelectPress(PointerEvent& event) {
    const auto display = isDrag_ ? displayTouched(event.targetAs<Node>()) : nullptr;
    if (!display)
        return;
    select(display);
    dispatchEvent(PaintViewEvent{PaintViewEvent::PAINT_STYLE_DATA, display->paint()});
    dragged_ = display;
    display->startDrag();
}

void PaintView::onSelectRelease() {
    const auto display = stillShown(std::exchange(dragged_, {}));
    if (!display)
        return;
    display->stopDrag();
    PaintVO record = display->paint();
    if (display->position() == drawable(QPointF{record.x, record.y}))
        return;
    record.x = display->x();
    record.y = display->y();
    record.cmdType = PaintConst::EDIT;
    commitChange(std::move(record));
}

void PaintView::onScreenClick(PointerEvent& event) {
    Node* target = event.targetAs<Node>();
    if (!PaintToolView::checkTarget(target) && !displayTouched(target))
        select(nullptr);
}

void PaintView::select(const std::shared_ptr<PaintSprite>& display) {
    selected_ = display;
    PaintViewEvent event{PaintViewEvent::PAINT_OBJ_SELECT, display};
    if (display)
        display->dispatchEvent(event);
    dispatchEvent(event);
}

/// Removing a display, for whatever reason, ends its selection and its drag.
std::shared_ptr<PaintSprite> PaintView::stillShown(const std::weak_ptr<PaintSprite>& display) const {
    const auto alive = display.lock();
    return alive && alive->parent() == this ? alive : nullptr;
}

void PaintView::commitChange(PaintVO record) {
    show(record);
    dispatchEvent(PaintViewEvent{PaintViewEvent::PAINT_OBJ_CHANGE, std::move(record)});
}

} // namespace velquo
