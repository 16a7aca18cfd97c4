/*
 * Shows skin pictures in two ways: stretched as a whole, or with a border that keeps its size.
 * Both kinds are created through `show`, and their `setSource` checks the id, looks the picture up
 * and takes over its natural size. The plain image shares the looked-up picture, while the scale-9
 * image works on a clone that it frees itself.
 */
#include "ui/VqImage.h"

#include "app/resources/VqResUtils.h"
#include "kxlibrary/mui/KxScale9Bitmap.h"

#include <stdexcept>

namespace velquo {
namespace {

void requireSource(const QString& url) {
    if (url.isEmpty())
        throw std::invalid_argument("set imamge source error");
}

std::shared_ptr<BitmapData> pictureOf(const QString& url) {
    auto picture = VqResUtils::getRes(url);
    if (!picture)
        throw std::invalid_argument("set imamge source error " + url.toStdString());
    return picture;
}

template <typename Image>
std::shared_ptr<Image> show(std::shared_ptr<Image> image, const QString& url, Container* container, QPointF position) {
    if (container)
        container->addChild(image);
    image->setPosition(position);
    // Sets the logical size as well, so a caller who wants another size has to set it after
    // `create`.
    image->setSource(url);
    return image;
}

} // namespace

std::shared_ptr<VqImage> VqImage::create(const QString& url, Container* container, double sx, double sy) {
    return show(make<VqImage>(), url, container, {sx, sy});
}

void VqImage::createChildren() {
    stopWatchingRemoval();
    setMouseEnabled(false);
    setMouseChildren(false);
    bitmap_ = addChild(make<KxBitmap>());
}

void VqImage::setSource(const QString& url) {
    // Qt holds a null string equal to an empty one. The second test lets an empty but non-null url
    // through to the check that throws, even while `source_` is still null.
    if (url == source_ && url.isNull() == source_.isNull())
        return;
    requireSource(url);
    source_ = url;
    const auto picture = pictureOf(url);
    bitmap_->setBitmapData(picture);
    // Calls the override below, which also stretches the bitmap. A new source thus discards any
    // size set before.
    setSize(picture->width(), picture->height());
}

void VqImage::setUiWidth(double width) {
    VqSprite::setUiWidth(width);
    bitmap_->setWidth(uiWidth());
}

void VqImage::setUiHeight(double height) {
    VqSprite::setUiHeight(height);
    bitmap_->setHeight(uiHeight());
}

void VqImage::setSize(double width, double height) {
    VqSprite::setSize(width, height);
    bitmap_->setWidth(width);
    bitmap_->setHeight(height);
}

VqScale9Image::VqScale9Image(const QRectF& scale9Grid) : grid_(scale9Grid) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

std::shared_ptr<VqScale9Image> VqScale9Image::create(const QString& url, const QRectF& scale9Grid, Container* container,
                                                     double sx, double sy) {
    return show(make<VqScale9Image>(scale9Grid), url, container, {sx, sy});
}

void VqScale9Image::setSource(const QString& url) {
    requireSource(url);
    if (url == source_)
        return;
    source_ = url;
    // Frees the old clone while `bitmap_` still points to it. The pointer is then cleared, so that
    // the size setters skip the bitmap if the lookup below throws.
    dispose();
    removeChild(std::exchange(bitmap_, nullptr));

    const auto picture = pictureOf(url);
    // The clone keeps `dispose` from freeing pixels that other users of the picture share.
    bitmap_ = addChild(make<KxScale9Bitmap>(picture->clone(), grid_));
    // Stores the logical size only, and leaves the new bitmap at the size it was built with.
    VqSprite::setSize(picture->width(), picture->height());
}

void VqScale9Image::setUiWidth(double width) {
    VqSprite::setUiWidth(width);
    if (bitmap_)
        bitmap_->setWidth(uiWidth());
}

void VqScale9Image::setUiHeight(double height) {
    VqSprite::setUiHeight(height);
    if (bitmap_)
        bitmap_->setHeight(uiHeight());
}

void VqScale9Image::setSize(double width, double height) {
    VqSprite::setSize(width, height);
    if (!bitmap_)
        return;
    bitmap_->setLocked(true);
    bitmap_->setWidth(width);
    bitmap_->setHeight(height);
    bitmap_->setLocked(false);
}

// Leaves `bitmap_` pointing to a bitmap without pixels, so both callers in this class drop the
// pointer straight afterwards.
void VqScale9Image::dispose() {
    if (bitmap_)
        bitmap_->bitmapData()->dispose();
}

void VqScale9Image::destroy() {
    dispose();
    bitmap_ = nullptr;
    VqSprite::destroy();
}

} // namespace velquo
