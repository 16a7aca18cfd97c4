#pragma once

#include "platform/display/Color.h"
#include "platform/display/Node.h"
#include "platform/text/TextEvent.h"
#include "platform/text/TextLayout.h"

namespace velquo {

class TextEditor;

/// Whether a field's box follows its text, and which side of the box that was set stays put when it does.
enum class TextAutoSize { NONE, LEFT, CENTER, RIGHT };

enum class TextFieldType {
    DYNAMIC, ///< Shows text.
    INPUT,   ///< Also lets the user edit it.
};

/// A box of formatted text, 100 by 100 at first, which cuts off what does not fit. The text keeps a `GUTTER` from
/// each edge, so a box that just holds it is 4 wider and higher than `textWidth` and `textHeight`.
class TextField : public Node {
public:
    static constexpr double GUTTER = 2;

    TextField();
    ~TextField() override;

    // The text. Changes made here raise no event, and `maxChars` does not limit them.

    const QString& text() const { return content_.text(); }
    /// Plain text, all in the default format.
    void setText(const QString& text);
    int length() const { return content_.length(); }

    QString htmlText() const;
    /// Markup as `readMarkup` reads it, on top of the default format.
    void setHtmlText(const QString& markup);

    const StyledText& styledText() const { return content_; }
    void setStyledText(StyledText text);

    /// The selection keeps its place among the characters around it.
    void replaceText(TextRange range, const StyledText& replacement);
    void replaceText(TextRange range, const QString& text) { replaceText(range, {text, defaultFormat_}); }
    void appendText(const QString& text) { replaceText({length(), length()}, text); }

    // Formats. Each setter changes only the properties that its argument sets.

    /// The format of text that is set or typed from now on.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& changes);

    /// The default format for an index outside the text.
    const TextFormat& getTextFormat(int index = 0) const;
    void setTextFormat(const TextFormat& changes) { setTextFormat(changes, content_.whole()); }
    void setTextFormat(const TextFormat& changes, TextRange range);
    /// Colours the present text and all later text.
    void setTextColor(Rgb color);

    // The box

    /// Sizes the box, not the glyphs. With auto size the text decides the height, and the width too unless it wraps.
    void setWidth(double width) override;
    void setHeight(double height) override;

    TextAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextAutoSize autoSize);
    /// An auto-sized box grows with its text up to this height, and the lines below it are never broken. Without
    /// auto size it does nothing.
    void setMaxAutoHeight(std::optional<double> height);
    /// Breaks the lines down to `height` while the budget lasts, so that a long text can be laid out over several
    /// turns before its box is measured; says whether they are all broken.
    bool layOutWithin(const TurnBudget& budget, double height) const;

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wraps);

    /// Whether the user can enter line breaks. Those in text that is set always break the line.
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }

    bool background() const { return background_; }
    void setBackground(bool shown);
    void setBackgroundColor(Rgb color);

    bool border() const { return border_; }
    void setBorder(bool shown);
    void setBorderColor(Rgb color);

    // Measures. Places are in the field's own coordinates, as scrolled.

    /// Both are 0 for an empty text.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    TextLineMetrics getLineMetrics(int line) const;
    int getLineIndexOfChar(int index) const;
    /// Nothing for a line break or an index outside the text.
    std::optional<QRectF> getCharBoundaries(int index) const;
    std::optional<int> getCharIndexAtPoint(QPointF point) const;
    /// Whether the character stands on a line below what the box shows, found without breaking the lines beyond the
    /// box.
    bool liesBelowView(int index) const;

    // Scrolling

    /// The first line shown, counted from 0. At the top, the lines below need not be broken to tell.
    int scrollV() const { return scrollV_ > 0 ? std::min(scrollV_, maxScrollV()) : 0; }
    int maxScrollV() const;
    void setScrollV(int line);

    /// In pixels.
    double scrollH() const { return scrollH_ > 0 ? std::min(scrollH_, maxScrollH()) : 0; }
    double maxScrollH() const;
    void setScrollH(double pixels);

    // Editing. An input field asks for the on-screen keyboard when it takes the focus.

    TextFieldType type() const { return type_; }
    void setType(TextFieldType type);

    /// Whether the user can select and copy from a field that is no input; off at first.
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable);

    /// The most characters that the user can enter; 0 for no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count) { maxChars_ = count; }

    int caretIndex() const { return caret_; }
    TextRange selection() const { return {std::min(anchor_, caret_), std::max(anchor_, caret_)}; }
    /// Selects from `anchor` to `caret` and scrolls the caret into view.
    void setSelection(int anchor, int caret);

    /// Takes the keyboard focus, if the field is on a stage.
    void focus();
    bool hasFocus() const;

    TextInputClient* textInputClient() override;

protected:
    QRectF contentBounds() const override;
    void paintContent(QPainter& painter) const override;
    bool isInteractive() const override { return true; }

private:
    friend class TextEditor;

    const TextLayout& layout() const;
    void relayout();
    bool widthFollowsText() const { return autoSize_ != TextAutoSize::NONE && !wordWrap_; }
    double autoHeight() const;
    /// The part of the layout that the box shows.
    QRectF viewport() const;
    /// Where the layout's origin lies in the field.
    QPointF textOrigin() const;
    /// The place in the layout of a position in the text; they differ behind text that is being composed.
    int shownIndex(int index) const;
    QRectF caretBounds() const;
    void scrollTo(double pixels, int line);
    void revealCaret();
    void setComposition(const QString& text, int caret);
    bool takesKeys() const { return type_ == TextFieldType::INPUT || selectable_; }
    void prepareEditor();
    void onClick(const PointerEvent& click);

    StyledText content_;
    TextFormat defaultFormat_;
    mutable std::unique_ptr<TextLayout> layout_;

    QSizeF size_{100, 100};
    TextAutoSize autoSize_ = TextAutoSize::NONE;
    std::optional<double> maxAutoHeight_;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool background_ = false;
    bool border_ = false;
    Rgb backgroundColor_ = 0xFFFFFF;
    Rgb borderColor_ = 0x000000;
    int scrollV_ = 0;
    double scrollH_ = 0;
    QPointF pressedAt_;

    TextFieldType type_ = TextFieldType::DYNAMIC;
    bool selectable_ = false;
    int maxChars_ = 0;
    int anchor_ = 0;
    int caret_ = 0;
    /// What the input method shows at the caret before it commits.
    QString composition_;
    int compositionCaret_ = 0;
    std::unique_ptr<TextEditor> editor_;
};

} // namespace velquo
