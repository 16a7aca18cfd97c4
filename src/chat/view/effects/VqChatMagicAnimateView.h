#pragma once

#include "chat/ChatVO.h"
#include "kxlibrary/managers/KxResLoader.h"
#include "ui/VqSprite.h"

namespace velquo {

/// Plays one magic smiley once in the middle of the stage; then, or when it cannot, it removes itself.
class VqChatMagicAnimateView : public VqSprite {
public:
    /// The message's content names the animation.
    void onPlay(const ChatVO& message);

private:
    void onLoaded(const KxResource& content);

    KxResLoader loader_;
};

} // namespace velquo
