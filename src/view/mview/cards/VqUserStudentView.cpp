/*
 * Adds a badge with the number of video users to the card, and handles the change between photo
 * and default head. The empty seat lies bare until a photo covers it or a null one brings out the
 * default head, which then stays beneath later photos.
 */
#include "view/mview/cards/VqUserStudentView.h"

#include "configs/layout/VqUILayoutManager.h"

namespace velquo {

void VqUserStudentView::createChildren() {
    constexpr auto& layout = VqUILayoutManager::userUpView;
    build("u_1_6", VqImage::create("u_1_2"));

    badge_ = addChild(make<VqSprite>());
    badge_->setPosition(layout.getStudentViewFontImageXY());
    // The badge takes the tap as a whole, not the image or the label in it.
    badge_->setMouseChildren(false);
    badge_->addEventListener(PointerEvent::CLICK, this, &VqUserStudentView::onBadgeTapped);
    const QSize size = VqImage::create("u_1_4", badge_.get())->uiSize();
    count_ =
        VqLabel::create({}, size.width(), size.height(), badge_.get(), 0, 0, layout.getStudentViewFontSize(), 0x2ABBE4);
    // The number is set before the label is centred, since the text's height is read next.
    updateVideoNum(0);
    count_->setY(std::round((size.height() - count_->textField()->textHeight()) / 2 - TextField::GUTTER));
}

void VqUserStudentView::setHeadBitmap(std::shared_ptr<BitmapData> photo) {
    if (!photo) {
        clearPhoto();
        defaultHead_->setVisible(true);
    }
    VideoCard::setHeadBitmap(std::move(photo));
}

void VqUserStudentView::updateVideoNum(int num) {
    videoNum_ = num;
    badge_->setVisible(num > 0);
    count_->setText(QString::number(num));
}

void VqUserStudentView::onBadgeTapped() {
    if (videoNum_ > 1)
        onVideoNumClickFunc();
}

} // namespace velquo
