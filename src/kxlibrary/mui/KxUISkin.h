#pragma once

#include "kxlibrary/core/KxSprite.h"

#include <variant>

namespace velquo {

/// A picture of a control: nothing, pixels, or a node of its own.
using SkinPicture = std::variant<std::monostate, std::shared_ptr<BitmapData>, std::shared_ptr<Node>>;

/// The base of skins, which take no touches.
class KxSkinSprite : public KxSprite {
protected:
    KxSkinSprite();
};

/// A layer that shows at most one picture.
class KxUISkin : public KxSkinSprite {
public:
    void setSkin(const SkinPicture& skin);
    bool hasPicture() const { return numChildren() > 0; }
};

/// The three pictures of a button, of which one shows at a time.
class KxUIButtonSkin : public KxSkinSprite {
public:
    enum class State { UP, DOWN, DISABLED };

    void skinByClass(const SkinPicture& upSkin, const SkinPicture& downSkin, const SkinPicture& disSkin = {});
    void setSkin(State state, const SkinPicture& skin) { layer(state).setSkin(skin); }

    void updateMouseUp() { show(State::UP); }
    void updateMouseDown() { show(State::DOWN); }
    /// Shows the up picture when there is no disabled one.
    void updateMouseDis() { show(layer(State::DISABLED).hasPicture() ? State::DISABLED : State::UP); }
    State shownState() const { return shown_; }

protected:
    void constructed() override;

private:
    KxUISkin& layer(State state) const { return *layers_[static_cast<std::size_t>(state)]; }
    void show(State state);

    std::array<std::shared_ptr<KxUISkin>, 3> layers_;
    State shown_ = State::UP;
};

} // namespace velquo
