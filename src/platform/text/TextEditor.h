#pragma once

#include "platform/display/TextInputClient.h"
#include "platform/text/StyledText.h"
#include "platform/time/Timer.h"

#include <optional>

namespace velquo {

class TextField;

/// Turns keys, the input method and the finger into edits and selections of one text field.
class TextEditor final : public Object, public TextInputClient {
public:
    explicit TextEditor(TextField& field);

    [[nodiscard]] bool showsCaret() const;

    void keyPressed(const KeyEvent& key) override;
    void commitText(const QString& text) override;
    void setComposition(const QString& text, int caret) override;
    [[nodiscard]] QRectF caretRect() const override;

private:
    [[nodiscard]] bool isEditable() const;
    /// Where a navigation key takes the caret; nothing for other keys.
    [[nodiscard]] std::optional<int> destinationOf(const KeyEvent& key) const;
    /// The position one whole character before or after the caret, or the caret at that end of the text.
    [[nodiscard]] int positionBeforeCaret() const;
    [[nodiscard]] int positionAfterCaret() const;
    [[nodiscard]] int positionInLine(int line) const;
    [[nodiscard]] int positionOfPointer() const;
    /// What the field can take of `text` in place of the selection.
    [[nodiscard]] QString admissible(QString text) const;

    void runShortcut(int keyCode);
    void copy() const;
    void erase(TextRange unlessSelected);
    void replace(TextRange range, const QString& text);
    void select(int anchor, int caret);

    void onPress();
    void onMove();
    void restartBlinking();
    void blink();

    TextField& field_;
    bool isSelecting_ = false;
    Timer blinker_{530ms, Timer::FOR_EVER, {this, &TextEditor::blink}};
};

} // namespace velquo
