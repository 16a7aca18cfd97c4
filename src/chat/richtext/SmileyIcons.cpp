/*
 * Loads the pictures that lie over a text's blanks and gives each a size that its blank can be
 * fitted to. The animated kind takes a fixed size before its load starts, while the picture kind
 * reports through a callback once its size is known, also when it shows the error mark.
 */
#include "chat/richtext/SmileyIcons.h"

#include "app/device/VqDeviceAssets.h"
#include "app/log/Logger.h"
#include "kxlibrary/core/KxApp.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieClip.h"

namespace velquo {

void SmilyIconSprite::load(const QString& name) {
    // The text area measures the sprite right after load returns, so this invisible square must be
    // drawn first; without it the blank could be fitted to nothing.
    graphics().beginFill(0, 0);
    graphics().drawRect(0, 0, scaled(24), scaled(24));
    graphics().endFill();
    KxApp::loader().loadSWF("assets/ui/smile/" + name + ".swf", {.complete = {this, &SmilyIconSprite::onLoaded}});
}

void SmilyIconSprite::onLoaded(const KxResource& content) {
    if (const auto movie = resourceAs<std::shared_ptr<Movie>>(content)) {
        addChild(movie->createRoot())->setScale(scaled(1));
        Logger::log(bySizeClass<QString>("发送或者接收的表情--正常", "发送或者接收的表情--缩放2倍--"));
    }
}

void SmileyPictureSprite::load(const QString& url, Callback<> sized) {
    sized_ = std::move(sized);
    if (url.isEmpty())
        onLoaded({});
    else
        KxApp::loader().loadBMD(url, {.complete = {this, &SmileyPictureSprite::onLoaded}});
}

void SmileyPictureSprite::onLoaded(const KxResource& content) {
    if (auto picture = resourceAs<std::shared_ptr<BitmapData>>(content))
        addChild(make<Bitmap>(std::move(picture)));
    else
        drawErrorMark();
    // This comes last, because the receiver measures the picture or the error mark.
    sized_();
}

void SmileyPictureSprite::drawErrorMark() {
    constexpr double SIDE = 10;
    graphics().lineStyle(1, 0xFF0000);
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, SIDE, SIDE);
    graphics().endFill();
    graphics().moveTo(0, 0);
    graphics().lineTo(SIDE, SIDE);
    graphics().moveTo(SIDE, 0);
    graphics().lineTo(0, SIDE);
}

} // namespace velquo
