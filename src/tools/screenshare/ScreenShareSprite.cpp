/*
 * Draws a shared screen centred in its area and follows the stream events that announce or end a
 * share. The mediator turns UPDATE_SCREEN_SHARE into showVideo or removeVideo. The size of the
 * share and that of the area may arrive in either order, as resize lays everything out again from
 * the two stored values.
 */
#include "tools/screenshare/ScreenShareSprite.h"

#include "app/log/Logger.h"
#include "media/stream/Stream.h"
#include "media/stream/StreamEvents.h"
#include "platform/media/Video.h"

namespace velquo {

namespace {
constexpr Rgb GROUND_COLOR = 0xBFE0F7;
}

void ScreenShareSprite::showVideo(const SharedScreen& share) {
    removeVideo();
    shareSize_ = QSize(share.screenWidth, share.screenHeight);
    surface_ = addChild(make<Video>(shareSize_));
    surface_->attach(share.stream);
    resize();
}

void ScreenShareSprite::removeVideo() {
    graphics().clear();
    // The field is emptied before the surface is detached, so a further call, such as the one from
    // destroy, only clears the ground.
    if (const auto surface = std::exchange(surface_, nullptr)) {
        surface->attach(nullptr);
        removeChild(surface);
        Logger::warn("ScreenShareSprite removeVideo");
    }
}

void ScreenShareSprite::setSize(double width, double height) {
    area_ = {width, height};
    resize();
}

void ScreenShareSprite::resize() {
    graphics().clear();
    graphics().beginFill(GROUND_COLOR);
    graphics().drawRect(0, 0, area_.width(), area_.height());
    graphics().endFill();
    // The ground is painted even without a video. An empty share size must stop here, as its width
    // is a divisor below.
    if (!surface_ || shareSize_.isEmpty())
        return;
    // A share of 1024 by 768 in an area of 800 by 800 is fitted to 800 by 600, which gives a scale
    // of 0.78125 and the position 0, 100.
    const QSizeF fitted = shareSize_.scaled(area_, Qt::KeepAspectRatio);
    surface_->setScale(fitted.width() / shareSize_.width());
    surface_->setPosition((area_.width() - fitted.width()) / 2, (area_.height() - fitted.height()) / 2);
}

void ScreenShareSprite::destroy() {
    removeVideo();
    KxSprite::destroy();
}

void ScreenShareSpriteMediator::onRegister() {
    addContextListener(StreamEvent::UPDATE_SCREEN_SHARE, &ScreenShareSpriteMediator::onShare);
}

void ScreenShareSpriteMediator::onShare(StreamEvent& event) {
    if (event.obj)
        view().showVideo(*event.obj);
    else
        view().removeVideo();
    view().setVisible(event.obj.has_value());
}

} // namespace velquo
