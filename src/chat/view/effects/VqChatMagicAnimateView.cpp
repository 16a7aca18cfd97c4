/*
 * Plays a magic smiley's movie once in the middle of the stage. onPlay checks the name against the
 * catalogue and hands it to the loader, which reports back to onLoaded with the movie's root clip.
 * An unknown name, a missing clip or a missing stage makes the view remove itself.
 */
#include "chat/view/effects/VqChatMagicAnimateView.h"

#include "chat/smiley/SmileyDataHelper.h"
#include "configs/layout/VqUILayoutManager.h"
#include "platform/display/Stage.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieClip.h"

namespace velquo {

void VqChatMagicLoader::load(const QString& name, Callback<std::shared_ptr<MovieClip>> onLoaded) {
    onLoaded_ = std::move(onLoaded);
    // Unpacked ahead, so that its first frames take no longer than the rest.
    loader_.load("assets/ui/magic/" + name + ".swf", KxResType::SWF, {this, &VqChatMagicLoader::onLoaded}, {},
                 Caching::Off, MovieImages::Unpacked);
}

void VqChatMagicLoader::destroy() {
    loader_.tryToCloseLoad();
    onLoaded_ = {};
}

void VqChatMagicLoader::onLoaded(const KxResource& content) {
    const auto movie = resourceAs<std::shared_ptr<Movie>>(content);
    // Emptying the member before the call means that the callback runs once, and that it may start
    // another load without having its new callback wiped afterwards.
    std::exchange(onLoaded_, {})(movie ? movie->createRoot() : nullptr);
}

void VqChatMagicAnimateView::onPlay(const ChatVO& message) {
    // The name comes from a peer, and becomes part of a path.
    if (!SmileyDataHelper::getInstance().isMagicSmiley(message.content)) {
        removeFromParent();
        return;
    }
    loader_.load(message.content, {this, &VqChatMagicAnimateView::onLoaded});
}

void VqChatMagicAnimateView::onLoaded(const std::shared_ptr<MovieClip>& clip) {
    // The stage is checked again here because the view may have been taken off it during the load.
    if (!clip || !stage()) {
        removeFromParent();
        return;
    }
    const auto& layout = VqUILayoutManager::animateView;
    addChild(clip);
    clip->setScale(layout.getMagicScale());
    clip->setPosition(stage()->stageWidth() / 2.0 - layout.getMagicOffset(),
                      stage()->stageHeight() / 2.0 - layout.getMagicOffset());
    // The lambda keeps its own count: a clip of 3 frames is removed at the third call.
    clip->onFrame = {this, [this, framesLeft = clip->totalFrames()]() mutable {
                         if (--framesLeft == 0)
                             removeFromParent();
                     }};
}

} // namespace velquo
