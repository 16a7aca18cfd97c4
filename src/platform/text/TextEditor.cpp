/*
 * Edits one text field on behalf of the keyboard, the input method and the pointer. Typed, pasted
 * and committed text goes through `commitText`, which lets listeners refuse it and cuts it to what
 * fits; deletions go through `erase`. Both end in `replace`, which changes the field, places the
 * caret and announces the change. The text, selection and composition live in the field, while the
 * editor holds only the pointer's state and the blink timer.
 */
#include "platform/text/TextEditor.h"

#include "platform/text/TextField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBoundaryFinder>

namespace velquo {
namespace {

/// Steps over what the user sees as one character, such as an emoji or a letter with its accent.
QTextBoundaryFinder charactersOf(const QString& text, int position) {
    QTextBoundaryFinder finder{QTextBoundaryFinder::Grapheme, text};
    finder.setPosition(position);
    return finder;
}

} // namespace

TextEditor::TextEditor(TextField& field) : field_(field) {
    field.addEventListener(PointerEvent::PRESS, this, &TextEditor::onPress);
    field.addEventListener(PointerEvent::MOVE, this, &TextEditor::onMove);
    field.addEventListener(PointerEvent::ROLL_OUT, this, [this] { isSelecting_ = false; });
    field.addEventListener(NodeEvent::FOCUS_IN, this, &TextEditor::restartBlinking);
    // Losing the focus takes the same path: the timer is not started again, and the redraw removes
    // the caret and the selection's highlight.
    field.addEventListener(NodeEvent::FOCUS_OUT, this, &TextEditor::restartBlinking);
}

bool TextEditor::isEditable() const {
    return field_.type() == TextFieldType::INPUT;
}

bool TextEditor::showsCaret() const {
    return isEditable() && field_.hasFocus() && field_.selection().isEmpty() && blinker_.currentCount() % 2 == 0;
}

QRectF TextEditor::caretRect() const {
    return field_.caretBounds();
}

void TextEditor::keyPressed(const KeyEvent& key) {
    const int caret = field_.caretIndex();
    // Navigation is tried before shortcuts, so that Ctrl with Home or End still moves the caret.
    // With Shift the anchor stays, and the selection stretches to the destination.
    if (const auto destination = destinationOf(key))
        select(key.shiftKey ? field_.anchor_ : *destination, *destination);
    else if (key.keyCode == KeyEvent::BACKSPACE)
        erase({positionBeforeCaret(), caret});
    else if (key.keyCode == KeyEvent::DELETE)
        erase({caret, positionAfterCaret()});
    else if (key.keyCode == KeyEvent::ENTER)
        commitText("\n");
    else if (key.ctrlKey)
        runShortcut(key.keyCode);
    else
        commitText(key.text);
}

std::optional<int> TextEditor::destinationOf(const KeyEvent& key) const {
    const TextRange selection = field_.selection();
    const bool collapses = !selection.isEmpty() && !key.shiftKey;
    const int line = field_.getLineIndexOfChar(field_.caretIndex());
    const TextRange lineRange = field_.layout().line(line).range;
    // The end of a wrapped line is also the start of the next, where the caret would show.
    const bool isWrapped = field_.getLineIndexOfChar(lineRange.end) != line;

    switch (key.keyCode) {
    case KeyEvent::LEFT: return collapses ? selection.begin : positionBeforeCaret();
    case KeyEvent::RIGHT: return collapses ? selection.end : positionAfterCaret();
    case KeyEvent::UP: return positionInLine(line - 1);
    case KeyEvent::DOWN: return positionInLine(line + 1);
    case KeyEvent::HOME: return key.ctrlKey ? 0 : lineRange.begin;
    case KeyEvent::END:
        if (key.ctrlKey)
            return field_.length();
        // The caret stops before the line's last character: if a wrapped line covers {0, 10} and
        // ends in a plain letter, End goes to 9.
        return isWrapped ? static_cast<int>(charactersOf(field_.text(), lineRange.end).toPreviousBoundary())
                         : lineRange.end;
    default: return std::nullopt;
    }
}

int TextEditor::positionBeforeCaret() const {
    // The finder gives -1 when there is no boundary left, which becomes 0 here and the caret's own
    // position in `positionAfterCaret`.
    return std::max(static_cast<int>(charactersOf(field_.text(), field_.caretIndex()).toPreviousBoundary()), 0);
}

int TextEditor::positionAfterCaret() const {
    const auto next = static_cast<int>(charactersOf(field_.text(), field_.caretIndex()).toNextBoundary());
    return std::max(next, field_.caretIndex());
}

int TextEditor::positionInLine(int line) const {
    const TextLayout& layout = field_.layout();
    // Aims at the caret's present x on the other line, so the column is taken afresh with each
    // key.
    return layout.positionAt({layout.caretBounds(field_.caretIndex()).left(), layout.line(line).y});
}

int TextEditor::positionOfPointer() const {
    return field_.layout().positionAt(field_.pointerPosition() - field_.textOrigin());
}

void TextEditor::runShortcut(int keyCode) {
    switch (keyCode) {
    case 'A': select(0, field_.length()); break;
    case 'C': copy(); break;
    // Pasting takes the path of typing, so listeners can refuse it and `maxChars` applies.
    case 'V': commitText(QGuiApplication::clipboard()->text()); break;
    case 'X':
        // The copy must come first, as erasing removes the selection. In a field that is only
        // selectable, `erase` does nothing and the text is just copied.
        copy();
        erase({});
        break;
    default: break;
    }
}

void TextEditor::copy() const {
    if (const TextRange selection = field_.selection(); !selection.isEmpty())
        QGuiApplication::clipboard()->setText(field_.text().sliced(selection.begin, selection.length()));
}

void TextEditor::commitText(const QString& text) {
    // Listeners may let go of the field, which owns this editor, so both are held until the end.
    const auto keptAlive = shared(&field_);
    field_.setComposition({}, 0);
    if (!isEditable() || text.isEmpty() || !field_.dispatchEvent(TextEvent{TextEvent::TEXT_INPUT, text}))
        return;
    // The selection is read after the event, so that a listener may have moved it or changed the
    // text.
    if (const QString admitted = admissible(text); !admitted.isEmpty())
        replace(field_.selection(), admitted);
}

QString TextEditor::admissible(QString text) const {
    // Line breaks are settled before counting, so that a pair of `\r\n` takes one place, or none
    // in a single line.
    text.replace("\r\n", "\n").replace(u'\r', u'\n');
    if (!field_.multiline())
        text.remove(u'\n');
    // The selected characters make room: with `maxChars` 10, length 8 and 3 selected, 5 fit. If
    // the cut would part a surrogate pair, 4 are kept. Text that was set beyond the limit leaves
    // no room.
    const int room = std::max(field_.maxChars() - (field_.length() - field_.selection().length()), 0);
    if (field_.maxChars() > 0 && text.size() > room)
        text.truncate(text[room].isLowSurrogate() ? room - 1 : room);
    return text;
}

void TextEditor::setComposition(const QString& text, int caret) {
    if (!isEditable())
        return;
    const auto keptAlive = shared(&field_);
    // The composition appears at the caret in place of the selection. An empty one only ends the
    // composing and must not delete anything.
    if (!text.isEmpty())
        erase({});
    field_.setComposition(text, caret);
    restartBlinking();
}

void TextEditor::erase(TextRange unlessSelected) {
    // A selection takes precedence over the given range; an empty range, as for Backspace at the
    // start of the text, changes nothing.
    const TextRange range = field_.selection().isEmpty() ? unlessSelected : field_.selection();
    if (isEditable() && !range.isEmpty())
        replace(range, {});
}

void TextEditor::replace(TextRange range, const QString& text) {
    field_.replaceText(range, text);
    // `replaceText` leaves a caret at the start of the range where it is, so it has to be moved
    // behind the new text. The event comes last, when the text and the caret agree.
    const int caret = range.begin + static_cast<int>(text.size());
    select(caret, caret);
    field_.dispatchEvent(TextEvent{TextEvent::CHANGE});
}

void TextEditor::select(int anchor, int caret) {
    field_.setSelection(anchor, caret);
    restartBlinking();
}

void TextEditor::onPress() {
    // While text is being composed, places in the layout do not match positions in the text, so
    // the pointer must not select.
    isSelecting_ = field_.hasFocus() && field_.composition_.isEmpty();
    if (isSelecting_)
        select(positionOfPointer(), positionOfPointer());
}

void TextEditor::onMove() {
    if (isSelecting_)
        select(field_.anchor_, positionOfPointer());
}

void TextEditor::restartBlinking() {
    // Starting over on each move keeps the caret from being in its hidden half while it moves.
    blinker_.reset();
    if (field_.hasFocus())
        blinker_.start();
    field_.invalidate();
}

void TextEditor::blink() {
    field_.invalidate(caretRect());
}

} // namespace velquo
