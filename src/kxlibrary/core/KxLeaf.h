#pragma once

#include "kxlibrary/core/KxObject.h"

#include <utility>

namespace velquo {

/// Makes a leaf node destroyable. Unlike a `KxSprite` it lives on off the stage, until its owner destroys it.
template <typename Leaf>
class KxLeaf : public Leaf, public KxIDestroyable, public KxIEventListener {
public:
    using Leaf::Leaf;

    /// Takes the node from its parent and drops its listeners, the first time only.
    void destroy() override {
        if (std::exchange(destroyed_, true))
            return;
        const auto keptAlive = this->weak_from_this().lock();
        this->removeFromParent();
        removeEventListeners();
    }
    bool destroyed() const override { return destroyed_; }

    void removeEventListeners() override { this->removeAllEventListeners(); }

private:
    bool destroyed_ = false;
};

} // namespace velquo
