/*
 * Edits smiley text in a box of fixed size and decides what the Enter, Ctrl and space keys do. The
 * key handlers keep two flags, which are cleared when the focus leaves, and either report a submit
 * or add a line break. A break is put into the field and announced as a change, so that the base
 * class brings its icons in step.
 */
#include "chat/richtext/RichTextInput.h"

#include "platform/text/Markup.h"

namespace velquo {
namespace {

/// A line is full when its last character starts this close to the right edge.
constexpr double FULL_LINE_MARGIN = 13;

} // namespace

RichTextInput::RichTextInput(double width, double height) : RichTextEx(width, height) {
    // The base constructor turns automatic sizing on; this turns it off, so the box keeps its
    // height and scrolls.
    RichTextEx::setHeight(height);
    TextField& field = *textField();
    field.setType(TextFieldType::INPUT);
    field.addEventListener(KeyEvent::KEY_DOWN, this, &RichTextInput::onKeyDown);
    field.addEventListener(KeyEvent::KEY_UP, this, &RichTextInput::onKeyUp);
    // The keys may come up elsewhere.
    field.addEventListener(NodeEvent::FOCUS_OUT, this, [this] { isCtrlDown_ = isEnterDown_ = false; });
    field.addEventListener(TextEvent::TEXT_INPUT, [](TextEvent& input) {
        if (input.text == "\n" || input.text == "\r")
            input.preventDefault();
    });
}

void RichTextInput::refreshText() {
    const int firstLine = textField()->scrollV();
    const TextRange selection = textField()->selection();
    // Escaping keeps a typed angle bracket from being read as markup. A restored code becomes one
    // blank again, so the saved selection still fits.
    setRichText(escapeMarkup(realText()));
    textField()->setSelection(selection.begin, selection.end);
    textField()->setScrollV(firstLine);
}

std::optional<double> RichTextInput::getCaretPosition() const {
    const auto character = textField()->getCharBoundaries(textField()->caretIndex() - 1);
    return character ? std::optional{character->bottom()} : std::nullopt;
}

void RichTextInput::onKeyDown(const KeyEvent& key) {
    isCtrlDown_ = key.ctrlKey || key.keyCode == KeyEvent::CONTROL;
    if (key.keyCode == KeyEvent::ENTER) {
        isEnterDown_ = true;
        if (key.shiftKey || isCtrlDown_)
            appendLineBreak();
        else
            dispatchEvent(TextInputEvent{TextInputEvent::SUBMIT});
    } else if (key.keyCode == ' ' && isAtEndOfFullLine()) {
        appendLineBreak();
    }
}

void RichTextInput::onKeyUp(const KeyEvent& key) {
    if ((key.keyCode == KeyEvent::ENTER && isCtrlDown_) || (key.keyCode == KeyEvent::CONTROL && isEnterDown_))
        appendLineBreak();
    // The release of Ctrl itself may still report the key as held, so it is excluded here.
    isCtrlDown_ = key.ctrlKey && key.keyCode != KeyEvent::CONTROL;
    isEnterDown_ = false;
}

bool RichTextInput::isAtEndOfFullLine() const {
    const int length = textField()->length();
    const auto last = textField()->getCharBoundaries(length - 1);
    // In a box 200 wide the last character must start at 187 or further right. An empty text has
    // no last character and does not count as full.
    return textField()->selection().end == length && last && last->left() >= width() - FULL_LINE_MARGIN;
}

void RichTextInput::appendLineBreak() {
    textField()->appendText("\n");
    textField()->setSelection(textField()->length(), textField()->length());
    textField()->dispatchEvent(TextEvent{TextEvent::CHANGE});
}

} // namespace velquo
