/*
 * Edits a text in place on the canvas. A press settles the text that is open, then opens a field
 * on the touched text or on a new display; the release does nothing here. completeHandler()
 * decides what the edit comes to: a record to add, a deletion, or nothing. field_ is set just
 * while a text is open.
 */
#include "paint/tools/DrawInText.h"

#include "app/log/Logger.h"
#include "paint/tools/PaintSprite.h"
#include "platform/base/Concat.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "session/setting/SystemModel.h"

namespace velquo {
namespace {

constexpr double IOS_EDITING_WIDTH = 300;
/// At three bytes a character, a text still fits the protocol's 65,535.
constexpr int MAX_TEXT_LENGTH = 20'000;

} // namespace

void DrawInText::onMouseDown(QPointF point, Node* target) {
    if (isRemoved_)
        return;
    // Must come before style_ is replaced below, because the open text is recorded with the style_
    // it was edited in.
    completeHandler();
    auto display = displayTouched(target);
    if (isOnCanvas(display.get()) && display->paint().paintObjectType == PaintToolType::TEXT) {
        editedId_ = display->paint().paintId;
        style_ = display->paint().style;
    } else {
        editedId_.reset();
        display = canvas_->addChild(make<PaintSprite>());
        display->setPosition(wholePoint(point));
    }
    field_ = styleTextField(*display, style_, canvasKind_);
    // The width is divided by the field's scale: at a scale of 2 it is set to 150. closeField()
    // returns to automatic size.
    if (!editedId_ && SystemModel::IS_IOS()) {
        field_->setAutoSize(TextAutoSize::NONE);
        field_->setWidth(IOS_EDITING_WIDTH / field_->scaleX());
    }
    begin(std::move(display));
    setSelection();
}

void DrawInText::setSelection() {
    field_->setType(TextFieldType::INPUT);
    field_->setSelectable(true);
    field_->setMaxChars(MAX_TEXT_LENGTH);
    field_->setBorder(true);
    field_->focus();
    // With no character under the pointer, as in a new text, the caret goes to the start.
    const int caret = field_->getCharIndexAtPoint(field_->pointerPosition()).value_or(0);
    field_->setSelection(caret, caret);
}

void DrawInText::closeField() {
    field_->setAutoSize(TextAutoSize::LEFT);
    field_->setBorder(false);
    field_->setSelectable(false);
    field_->setType(TextFieldType::DYNAMIC);
}

void DrawInText::completeHandler() {
    if (!field_)
        return;
    // The field must have its final size and no border before output() reads the display's width
    // and height.
    closeField();
    std::optional<PaintVO> change;
    if (isOnCanvas(display_.get()) && !field_->text().isEmpty()) {
        // An edited text keeps its id, so receivers update the object they have instead of adding
        // another.
        output(editedId_ ? *editedId_ : newId());
        change = getData();
        Logger::log_pm(concat("文字ID===>", change->paintId));
    } else if (isOnCanvas(display_.get()) && editedId_) {
        // With the old text, because receivers ignore a record that has none.
        change = display_->paint();
        change->cmdType = PaintConst::DELETE;
    } else {
        display_->destroy();
    }
    // Cleared before the announcement, so a listener that calls completeHandler() again finds
    // nothing open.
    field_ = nullptr;
    display_ = nullptr;
    if (isRemoved_)
        BaseDrawIn::remove();
    if (change)
        announce(std::move(*change));
}

void DrawInText::remove() {
    isRemoved_ = true;
    // The next press outside the canvas finishes an open text, and only then does the tool stop listening.
    if (!field_)
        BaseDrawIn::remove();
}

void DrawInText::describe(PaintVO& record) const {
    record.text = field_->text();
}

int DrawInText::newId() const {
    // Whole seconds since 1970, which fit an int until 2038. A second text within the same second
    // gets the next free number.
    return unusedId(static_cast<int>(Clock::now().toSecsSinceEpoch()));
}

} // namespace velquo
