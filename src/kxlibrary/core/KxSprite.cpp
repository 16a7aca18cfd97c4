/*
 * Ties a sprite's destruction to its removal from the stage, through a listener that the
 * constructor adds and `destroy` drops with all the others.
 */
#include "kxlibrary/core/KxSprite.h"

#include <utility>

namespace velquo {

KxSprite::KxSprite() {
    addEventListener(NodeEvent::REMOVED_FROM_STAGE, this, &KxSprite::onRemovedFromStage);
}

void KxSprite::destroy() {
    // Dropping children or listeners may release the last outside owner, so the sprite holds
    // itself until the end.
    const auto keptAlive = weak_from_this().lock();
    // Ahead of the check, so that a repeated call still removes children added since.
    removeChildren();
    if (std::exchange(destroyed_, true))
        return;
    graphics().clear();
    removeEventListeners();
}

void KxSprite::setDontDestroy(bool reprieved) {
    dontDestroy_ = reprieved;
    if (!reprieved)
        return;
    for (const auto& child : children()) {
        if (auto* sprite = dynamic_cast<KxSprite*>(child.get()))
            sprite->setDontDestroy(true);
    }
}

void KxSprite::setShowRegister(bool shown) {
    if (!shown) {
        graphics().clear();
        return;
    }
    graphics().beginFill(0x000221);
    graphics().drawCircle(0, 0, 5);
    graphics().endFill();
}

void KxSprite::stopWatchingRemoval() {
    removeEventListener(NodeEvent::REMOVED_FROM_STAGE, this, &KxSprite::onRemovedFromStage);
}

void KxSprite::onRemovedFromStage() {
    if (std::exchange(dontDestroy_, false))
        return;
    // Unhooked first, so that a removal during `destroy` cannot start it again.
    stopWatchingRemoval();
    destroy();
}

} // namespace velquo
