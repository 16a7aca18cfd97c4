/*
 * Lays out a text bubble that sizes itself to its wrapped label, and times its hiding. Both kinds
 * of tip go through showText and then start the shared timer, but they differ in whether a new
 * text prolongs the display.
 */
#include "view/mview/parts/TipViews.h"

#include "configs/layout/VqUILayoutManager.h"
#include "platform/base/Concat.h"

namespace velquo {
namespace {

constexpr auto& layout = VqUILayoutManager::userDownView;

} // namespace

void TipBubble::createChildren() {
    bubble_ = VqScale9Image::create("bj_tips", bySizeClass(QRectF(3, 3, 136, 37), QRectF(6, 6, 271, 73)), this);
    label_ = VqLabel::create({}, 0, 0, this, layout.getDownTipsOffsetX(), layout.getDownTipsOffsetY(),
                             layout.getDownTipsFontSize(), 0x2ABBE4);
    label_->textField()->setWordWrap(true);
    setVisible(false);
    setMouseEnabled(false);
    setMouseChildren(false);
}

void TipBubble::showText(const QString& text, int maxWidth, TextAlign align, int bottomMargins) {
    setVisible(true);
    label_->setTF(label_->tf().with({.align = align, .leading = layout.getDownTipsleading()}));
    label_->setText(text);
    label_->setUiWidth(maxWidth);
    label_->suitText();
    // Sideways the offset counts twice. With a label 40 high at y 5 and bottomMargins 3, the
    // height is 40 + 4 * 5 = 60: 5 above and 15 below.
    setSize(label_->uiWidth() + 2 * label_->x(), label_->uiHeight() + (1 + bottomMargins) * label_->y());
    bubble_->setSize(uiWidth(), uiHeight());
}

void VQUserTipsView::show(const QString& msg) {
    showText(msg, scaled(120), TextAlign::CENTER);
    hideTimer_.restart();
}

void VQUserTipsView::hide() {
    setDontDestroy(true);
    removeFromParent();
}

void VqUserMarkTipsView::show(int mark) {
    showText(concat("#", mark, "#标注已记录,课后可在录像中快速查看"), scaled(100), TextAlign::LEFT, bySizeClass(1, 3));
    // A mark that comes 1.5 seconds after the first changes the text, which then shows for only
    // the remaining half second.
    if (!hideTimer_.running())
        hideTimer_.restart();
}

} // namespace velquo
