#pragma once

#include "chat/smiley/SmileyVO.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace velquo {

/// A text field that shows smileys inline. Each chat code becomes one blank placeholder character with an icon over
/// it. The placeholder's font name is unique to its icon, so the text itself says where every icon belongs, however
/// it was edited.
class RichTextArea : public Sprite {
public:
    static constexpr QChar PLACEHOLDER{u'\u3000'};
    /// Codes beyond these stay text, so that no message can flood the screen with animations.
    static constexpr int MAX_ICONS = 100;
    /// Markup with more text than this is cut short, since laying it out would hold up the class.
    static constexpr int MAX_MARKUP_TEXT = 4000;

    RichTextArea(double width, double height);

    const std::shared_ptr<TextField>& textField() const { return textField_; }
    void setDefaultTextFormat(const TextFormat& changes) { textField_->setDefaultTextFormat(changes); }
    void foucs() { textField_->focus(); }
    bool isEditable() const { return textField_->type() == TextFieldType::INPUT; }

    const SmileyList& smileys() const { return smileys_; }
    void setSmileys(SmileyList smileys) { smileys_ = std::move(smileys); }

    /// The markup, with the codes restored.
    QString richText() const;
    void setRichText(const QString& markup);
    void appendRichText(const QString& markup);
    /// The plain text, with the codes restored.
    QString realText() const { return revert().text(); }

    /// Puts plain text, which may hold codes, in place of `range`, and takes the focus.
    void insertRichText(const QString& text, TextRange range);
    /// The same in place of the selection, leaving the caret behind it.
    void insertRichText(const QString& text);
    /// Puts `text` in place of the smiley of that number in text order, counted from 0.
    void replaceImageByImgId(int number, const QString& text);
    /// Removes the icons in `range` and leaves their placeholders blank.
    void removeSprite(TextRange range);
    /// Removes the last smiley, with its placeholder.
    void removeLastSprite();
    void clear();

    int getSpirteCount() const { return static_cast<int>(icons_.size()); }

    void resizeTo(double width, double height);
    /// Places every icon on its placeholder and cuts the icons off at the field's box.
    void refresh();

protected:
    void constructed() override;

    /// Brings the icons in step with the field's text.
    void followText();

private:
    struct Icon {
        std::shared_ptr<Sprite> item;
        QString iconStr;
        /// The font name of the placeholder.
        QString mark;
        int index = 0;
    };

    void convert();
    void addIcon(const SmileyVO& smiley, TextRange code);
    void fitPlaceholder(const QString& mark);
    bool holdsItsPlaceholder(const Icon& icon) const;
    void findPlaceholders();
    void place(const Icon& icon);
    StyledText revert() const;

    std::shared_ptr<TextField> textField_ = make<TextField>();
    std::shared_ptr<Sprite> overlay_ = make<Sprite>();
    SmileyList smileys_;
    /// In text order.
    std::vector<Icon> icons_;
    int iconsMade_ = 0;
    bool isConverting_ = false;
};

/// A wrapping rich text with the catalogue's smileys, which grows with its text and opens tapped links.
class RichTextEx : public RichTextArea {
public:
    RichTextEx(double width, double height);

    double width() const override { return textField()->width(); }
    double height() const override { return textField()->height(); }
    void setWidth(double width) override { resizeTo(width, height()); }
    /// The area stops growing with its text.
    void setHeight(double height) override;
    /// The area grows with its text again, up to `maxHeight`; what lies below is never laid out.
    void growWithText(double maxHeight);
};

} // namespace velquo
