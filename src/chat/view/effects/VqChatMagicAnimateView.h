#pragma once

#include "chat/ChatVO.h"
#include "kxlibrary/managers/KxResLoader.h"
#include "ui/VqSprite.h"

namespace velquo {

class MovieClip;

/// Loads one magic smiley's animation and hands over its root clip, or null when there is none to be had.
class VqChatMagicLoader : public Object {
public:
    void load(const QString& name, Callback<std::shared_ptr<MovieClip>> onLoaded);
    /// Drops the load and the callback.
    void destroy();

private:
    void onLoaded(const KxResource& content);

    KxResLoader loader_;
    Callback<std::shared_ptr<MovieClip>> onLoaded_;
};

/// Plays one magic smiley once in the middle of the stage; then, or when it cannot, it removes itself.
class VqChatMagicAnimateView : public VqSprite {
public:
    /// The message's content names the animation.
    void onPlay(const ChatVO& message);

private:
    void onLoaded(const std::shared_ptr<MovieClip>& clip);

    VqChatMagicLoader loader_;
};

} // namespace velquo
