#include "view/mview/parts/HeadPictures.h"

#include "app/resources/VqResUtils.h"

namespace velquo {

void FittedPicture::setPicture(const std::shared_ptr<BitmapData>& picture) {
    waitingFrost_.reset();
    showPicture(picture);
}

void FittedPicture::setFrostedPicture(const std::shared_ptr<BitmapData>& picture, const BlurFilter& frost) {
    waitingFrost_ = {picture, frost};
    frostIfVisible();
}

void FittedPicture::setVisible(bool visible) {
    Bitmap::setVisible(visible);
    frostIfVisible();
}

void FittedPicture::showPicture(const std::shared_ptr<BitmapData>& picture) {
    if (picture)
        setBitmapData(std::make_shared<BitmapData>(
            picture->image().scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    else
        setBitmapData(nullptr);
}

void FittedPicture::frostIfVisible() {
    if (!visible() || !waitingFrost_)
        return;
    const Frosting frosting = *std::exchange(waitingFrost_, std::nullopt);
    showPicture(frosting.picture);
    if (bitmapData())
        bitmapData()->applyFilter(frosting.frost);
}

void RoundHead::constructed() {
    KxSprite::constructed();
    const QSize size(diameter_, diameter_);
    defaultHead_ = addChild(make<FittedPicture>(size));
    photo_ = addChild(make<FittedPicture>(size));
    setDefaultHead("u_1_6");

    const auto circle = addChild(make<Shape>());
    circle->graphics().beginFill(0);
    circle->graphics().drawEllipse(0, 0, diameter_, diameter_);
    setMask(circle);
}

void RoundHead::setDefaultHead(const QString& skin) {
    defaultHead_->setPicture(VqResUtils::getRes(skin));
}

const std::shared_ptr<BitmapData>& RoundHead::shownPicture() const {
    return photo_->bitmapData() ? photo_->bitmapData() : defaultHead_->bitmapData();
}

} // namespace velquo
