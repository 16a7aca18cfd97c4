#include "view/menu/MenuSprite.h"

#include "view/menu/MenuEvents.h"

namespace velquo {

void MenuSprite::startHandTime() {
    // TODO(#12): start VqViewManager::handRise, if any
}

void MenuSprite::removeHandTime() {
    // TODO(#12): stop VqViewManager::handRise, if any
}

void MenuSprite::reportHand(bool raised) {
    if (!menus_)
        return;
    const auto item = std::ranges::find(*menus_, MenuItemConst::HANDS_UP, &MenuVO::id);
    dispatchEvent(MenuSpriteEvent{MenuSpriteEvent::ITEM_CLICK, item == menus_->end() ? MenuVO{} : *item, raised});
}

} // namespace velquo
