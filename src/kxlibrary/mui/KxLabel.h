#pragma once

#include "kxlibrary/core/KxTextField.h"
#include "kxlibrary/mui/KxUISprite.h"

namespace velquo {

/// Plain text in one format. It shows nothing until it is given a size.
class KxLabel : public KxUISprite {
public:
    const QString& text() const { return text_; }
    void setText(const QString& text);

    const TextFormat& tf() const { return format_; }
    /// Like the three setters below, it also changes the text that is already there.
    void setTF(const TextFormat& format);
    void setAlign(TextAlign align) { setTF(format_.with({.align = align})); }
    /// The size of the font, not of the label.
    void setSize(int fontSize) { setTF(format_.with({.size = fontSize})); }
    void setColor(Rgb color) { setTF(format_.with({.color = color})); }

    const std::shared_ptr<KxTextField>& textField() const { return field_; }

    void setUiWidth(double width) override;
    void setUiHeight(double height) override;

protected:
    void createChildren() override;

private:
    std::shared_ptr<KxTextField> field_;
    TextFormat format_;
    QString text_;
};

} // namespace velquo
