#pragma once

#include <QRectF>
#include <QString>

namespace velquo {

struct KeyEvent;

/// The side of an editable node that the keyboard and the input method talk to while it has the focus.
class TextInputClient {
public:
    /// A key went down, and no listener prevented its default action. Typed characters are in `key.text`.
    virtual void keyPressed(const KeyEvent& key) = 0;
    /// The input method has finished a text, which takes the place of the composition.
    virtual void commitText(const QString& text) = 0;
    /// The unfinished text of the input method, with its caret; an empty text ends the composition.
    virtual void setComposition(const QString& text, int caret) = 0;
    /// In the node's own coordinates; the input method shows its candidates beside it.
    virtual QRectF caretRect() const = 0;

protected:
    ~TextInputClient() = default;
};

} // namespace velquo
