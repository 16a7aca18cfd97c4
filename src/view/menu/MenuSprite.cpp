/*
 * Turns a raised or lowered hand into a menu choice event, and drives the countdown view while one
 * is alive.
 */
#include "view/menu/MenuSprite.h"

#include "app/VqViewManager.h"
#include "tools/hands/VqHandRiseView.h"
#include "view/menu/MenuEvents.h"

namespace velquo {

void MenuSprite::startHandTime() {
    if (const auto countdown = VqViewManager::handRise.lock())
        countdown->start();
}

void MenuSprite::removeHandTime() {
    if (const auto countdown = VqViewManager::handRise.lock())
        countdown->stop();
}

void MenuSprite::reportHand(bool raised) {
    if (!menus_)
        return;
    // If the menus lack hands up, the event still goes out, with an empty entry in place of the
    // function.
    const auto item = std::ranges::find(*menus_, MenuItemConst::HANDS_UP, &MenuVO::id);
    dispatchEvent(MenuSpriteEvent{MenuSpriteEvent::ITEM_CLICK, item == menus_->end() ? MenuVO{} : *item, raised});
}

} // namespace velquo
