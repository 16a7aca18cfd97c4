#include "chat/view/effects/VqChatMagicAnimateView.h"

#include "chat/smiley/SmileyDataHelper.h"
#include "configs/layout/VqUILayoutManager.h"
#include "platform/display/Stage.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieClip.h"

namespace velquo {

void VqChatMagicAnimateView::onPlay(const ChatVO& message) {
    // The name comes from a peer, and becomes part of a path.
    if (!SmileyDataHelper::getInstance().isMagicSmiley(message.content)) {
        removeFromParent();
        return;
    }
    loader_.load("assets/ui/magic/" + message.content + ".swf", KxResType::SWF,
                 {this, &VqChatMagicAnimateView::onLoaded}, {}, Caching::Off);
}

void VqChatMagicAnimateView::onLoaded(const KxResource& content) {
    const auto movie = resourceAs<std::shared_ptr<Movie>>(content);
    if (!movie || !stage()) {
        removeFromParent();
        return;
    }
    const auto& layout = VqUILayoutManager::animateView;
    const auto clip = addChild(movie->createRoot());
    clip->setScale(layout.getMagicScale());
    clip->setPosition(stage()->stageWidth() / 2.0 - layout.getMagicOffset(),
                      stage()->stageHeight() / 2.0 - layout.getMagicOffset());
    clip->onFrame = {this, [this, framesLeft = clip->totalFrames()]() mutable {
                         if (--framesLeft == 0)
                             removeFromParent();
                     }};
}

} // namespace velquo
