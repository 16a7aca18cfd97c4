/*
 * Stacks the layers of a card and passes name, pictures, video and volume on to the parts that
 * show them. A subclass has to run build before anything else, since the setters use the parts it
 * makes. Later children cover earlier ones, so the video lies over the photo and the photo over
 * the default head.
 */
#include "view/mview/cards/VideoCard.h"

#include "configs/layout/VqUILayoutManager.h"
#include "view/mview/parts/CardMediaViews.h"
#include "view/mview/parts/HeadPictures.h"
#include "view/mview/parts/VqUserNameView.h"

namespace velquo {
namespace {

constexpr auto& layout = VqUILayoutManager::userUpView;

} // namespace

void VideoCard::build(const QString& defaultHeadSkin, const std::shared_ptr<Node>& emptySeat) {
    const auto ground = VqImage::create("u_1_1", this);
    setSize(ground->uiWidth(), ground->uiHeight());

    const QPoint photoPoint = layout.getTeacherViewDefaultPhotoXY();
    if (emptySeat)
        addChild(emptySeat)->setPosition(photoPoint);
    // The default head is made before the photo and the video because both take their size from
    // it.
    defaultHead_ = VqImage::create(defaultHeadSkin, this, photoPoint.x(), photoPoint.y());
    defaultHead_->setVisible(false);
    photo_ = addChild(make<FittedPicture>(defaultHead_->uiSize()));
    photo_->setPosition(photoPoint);
    video_ = addChild(make<VqUserVideo>());
    video_->setPosition(photoPoint);
    video_->setSize(defaultHead_->uiWidth(), defaultHead_->uiHeight());

    namePlate_ = addChild(make<VqUserNameView>());
    namePlate_->setPosition(layout.getTeacherViewNameXY());
    buildVolumeControls();
}

void VideoCard::buildVolumeControls() {
    const QPoint place = layout.getTeacherSoundBtnXY();
    // The slider is placed by this button's width, so the button is built first; its handler reads
    // volume_ only at a click, when the slider exists.
    soundButton_ = VqButton::create("u_8_1", "u_8_2", {}, this, place.x(), place.y(),
                                    {this, [this] { volume_->setVisible(!volume_->visible()); }});
    soundButton_->setVisible(false);

    volume_ = addChild(make<VqUserAudio>(Qt::Vertical));
    volume_->setPosition(place.x() + (soundButton_->uiWidth() - volume_->uiWidth()) / 2.0, place.y() - scaled(5));
    volume_->setVisible(false);
    volume_->onSetSilerValue(100);
}

// Without a user the button goes and an open slider closes with it; a new name brings back the
// button alone.
void VideoCard::setName(UserRoleType role, const QString& name) {
    namePlate_->setName(role, name);
    soundButton_->setVisible(!name.isEmpty());
    if (name.isEmpty())
        volume_->setVisible(false);
}

void VideoCard::setHeadBitmap(std::shared_ptr<BitmapData> photo) {
    if (photo)
        photo_->setPicture(photo);
}

// This is the way to drop a photo, since setHeadBitmap ignores null.
void VideoCard::clearPhoto() {
    photo_->setPicture(nullptr);
}

void VideoCard::showVideo(std::shared_ptr<VideoSource> source) {
    video_->showVideo(std::move(source));
}

void VideoCard::removeVideo() {
    video_->removeVideo();
}

void VideoCard::updateVideoVisible(bool visible) {
    video_->setVisible(visible);
}

void VideoCard::onSilerUpdate(Callback<double> callback) {
    volume_->onChangeVolume = std::move(callback);
}

void VideoCard::onSetSilerValue(double volume) {
    volume_->onSetSilerValue(volume);
}

} // namespace velquo
