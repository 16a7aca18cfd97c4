#pragma once

#include "kxlibrary/core/KxSprite.h"
#include "media/binders/CardParts.h"

namespace velquo {

/// Ties one user's video to the video area of a card. It shows nothing itself, and works while it is in the display
/// tree.
class UserVideo : public KxSprite {
public:
    /// 0 while it follows nobody.
    int userId() const { return userId_; }
    /// Another user's picture is taken away.
    void setUserId(int userId);

    std::shared_ptr<IVqSetUserVideo> userVideoView() const { return view_.lock(); }
    void setUserVideoView(std::weak_ptr<IVqSetUserVideo> view) { view_ = std::move(view); }

    void showVideo(std::shared_ptr<VideoSource> value);
    void removeVideo();
    void updateVisible(bool shown);

private:
    int userId_ = 0;
    std::weak_ptr<IVqSetUserVideo> view_;
};

} // namespace velquo
