/*
 * Keeps a button's pictures in three stacked layers and switches between them by visibility alone.
 * Setting a picture changes the content of its layer but not which layer shows; that changes with
 * the next `show`.
 */
#include "kxlibrary/mui/KxUISkin.h"

#include "kxlibrary/core/KxBitmap.h"

namespace velquo {

KxSkinSprite::KxSkinSprite() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

// The old picture goes first. A null pointer counts as no picture, so the layer is then left
// empty.
void KxUISkin::setSkin(const SkinPicture& skin) {
    removeChildren();
    if (const auto* pixels = std::get_if<std::shared_ptr<BitmapData>>(&skin); pixels && *pixels)
        addChild(make<KxBitmap>(*pixels));
    else if (const auto* node = std::get_if<std::shared_ptr<Node>>(&skin); node && *node)
        addChild(*node);
}

void KxUIButtonSkin::constructed() {
    KxSkinSprite::constructed();
    // `layer` dereferences these pointers, so they must be filled before a skin is set or a state
    // shown.
    for (auto& stateLayer : layers_)
        stateLayer = addChild(make<KxUISkin>());
    updateMouseUp();
}

void KxUIButtonSkin::skinByClass(const SkinPicture& upSkin, const SkinPicture& downSkin, const SkinPicture& disSkin) {
    setSkin(State::UP, upSkin);
    setSkin(State::DOWN, downSkin);
    setSkin(State::DISABLED, disSkin);
}

void KxUIButtonSkin::show(State state) {
    shown_ = state;
    for (const auto& stateLayer : layers_)
        stateLayer->setVisible(stateLayer.get() == &layer(state));
}

} // namespace velquo
