/*
 * Builds the volume slider for one user and manages the video surface of a card. The slider works
 * in fractions from 0 to 1, and volumes outside run from 0 to 100, so each direction converts: a
 * volume of 50 puts the thumb at 0.5.
 */
#include "view/mview/parts/CardMediaViews.h"

#include "configs/layout/VqUILayoutManager.h"
#include "platform/media/Video.h"
#include "ui/drag/VqSilder.h"

namespace velquo {
namespace {

constexpr double FULL_VOLUME = 100;

} // namespace

void VqUserAudio::createChildren() {
    slider_ = addChild(make<VqExtendSilder>(VqUILayoutManager::userUpView.getTeacherViewSoundBarMaskWidth()));
    slider_->setVerticallayout(orientation_ == Qt::Vertical);
    slider_->skinByClass(VqButton::create("u_9_4", "u_9_4"), VqImage::create("u_9_1"), VqImage::create("u_9_2"));
    slider_->onChangeFunc = {this, [this](double value) { onChangeVolume(value * FULL_VOLUME); }};
    setSize(slider_->uiWidth(), slider_->uiHeight());
}

void VqUserAudio::onSetSilerValue(double volume) {
    slider_->setValue(volume / FULL_VOLUME);
}

void VqUserAudio::setVisible(bool visible) {
    VqSprite::setVisible(visible);
    if (visible)
        outsideTap_.watch();
    else
        outsideTap_.stopWatching();
}

// The surface is made on first use, and attaching is skipped when the source is already shown, so
// repeated calls are cheap.
void VqUserVideo::showVideo(std::shared_ptr<VideoSource> source) {
    if (!surface_)
        surface_ = addChild(make<Video>(uiSize()));
    if (surface_->source() != source)
        surface_->attach(std::move(source));
}

void VqUserVideo::removeVideo() {
    if (!surface_)
        return;
    surface_->attach(nullptr);
    // Clearing the member lets the next showVideo make a fresh surface.
    removeChild(std::exchange(surface_, nullptr));
}

void VqUserVideo::destroy() {
    removeVideo();
    VqSprite::destroy();
}

} // namespace velquo
