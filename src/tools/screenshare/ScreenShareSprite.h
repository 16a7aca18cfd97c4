#pragma once

#include "kxlibrary/core/KxSprite.h"
#include "platform/wiring/Mediator.h"

namespace velquo {

class Video;
struct SharedScreen;
struct StreamEvent;

/// Shows a shared screen, fitted into its area on a pale blue ground.
class ScreenShareSprite : public KxSprite {
public:
    void showVideo(const SharedScreen& share);
    void removeVideo();
    void setSize(double width, double height);
    void resize();

    void destroy() override;

private:
    QSizeF area_{0, 0};
    QSizeF shareSize_;
    std::shared_ptr<Video> surface_;
};

/// Shows the view with the share that is announced, and hides it when there is none.
class ScreenShareSpriteMediator : public Mediator<ScreenShareSprite> {
    void onRegister() override;
    void onShare(StreamEvent& event);
};

} // namespace velquo
