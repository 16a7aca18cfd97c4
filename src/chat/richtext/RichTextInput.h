#pragma once

#include "chat/richtext/RichTextArea.h"

namespace velquo {

/// What the rich text input tells its owner.
struct TextInputEvent : Event {
    /// Enter was pressed alone.
    static constexpr EventType SUBMIT{"textInput_submit"};

    explicit TextInputEvent(EventType type) : Event(type, Bubbles::Yes) {}
};

/// The editable rich text. It keeps its size and scrolls; Enter submits, and with Shift or Ctrl adds line breaks at
/// the end of the text.
class RichTextInput : public RichTextEx {
public:
    RichTextInput(double width, double height);

    void setMaxChars(int count) { textField()->setMaxChars(count); }

    /// Makes every icon anew, keeping the selection and the scroll position.
    void refreshText();
    /// The bottom of the character before the caret; nothing when there is none.
    std::optional<double> getCaretPosition() const;

private:
    void onKeyDown(const KeyEvent& key);
    void onKeyUp(const KeyEvent& key);
    bool isAtEndOfFullLine() const;
    void appendLineBreak();

    bool isCtrlDown_ = false;
    bool isEnterDown_ = false;
};

} // namespace velquo
