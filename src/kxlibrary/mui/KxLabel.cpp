/*
 * Keeps the text and format itself and passes each change on to an inner text field.
 */
#include "kxlibrary/mui/KxLabel.h"

namespace velquo {

void KxLabel::createChildren() {
    field_ = addChild(make<KxTextField>());
    field_->setMouseEnabled(false);
    // The field stays at zero until the label is given a size.
    field_->setWidth(0);
    field_->setHeight(0);
    setTF({.font = "Microsoft YaHei,微软雅黑,tahoma,Arial,SimSun"});
}

void KxLabel::setText(const QString& text) {
    text_ = text;
    field_->setText(text_);
}

void KxLabel::setTF(const TextFormat& format) {
    format_ = format;
    field_->setDefaultTextFormat(format_);
    // A default format applies only to text set afterwards, so the text is set again.
    field_->setText(text_);
}

void KxLabel::setUiWidth(double width) {
    KxUISprite::setUiWidth(width);
    field_->setWidth(uiWidth());
}

void KxLabel::setUiHeight(double height) {
    KxUISprite::setUiHeight(height);
    field_->setHeight(uiHeight());
}

} // namespace velquo
