#pragma once

#include "kxlibrary/core/KxObject.h"
#include "platform/display/Sprite.h"

namespace velquo {

/// The base of nearly every view: a sprite that destroys itself when it leaves the stage, unless it was reprieved.
class KxSprite : public Sprite, public KxIDestroyable, public KxIEventListener {
public:
    KxSprite();

    /// Removes the children and, the first time, the drawing and all listeners; the node stays with its parent.
    /// An override releases its own parts and calls this last.
    void destroy() override;
    bool destroyed() const override { return destroyed_; }

    /// This also ends the self-destruction, which is a listener like any other.
    void removeEventListeners() override { removeAllEventListeners(); }

    bool dontDestroy() const { return dontDestroy_; }
    /// A reprieve for the next removal from the stage only. Granting it also grants it to the `KxSprite` children that
    /// the node has now, and so on down.
    void setDontDestroy(bool reprieved);

    /// A debugging aid: marks the origin with a dot, or clears the whole drawing.
    void setShowRegister(bool shown);

protected:
    /// For a view that only its owner destroys.
    void stopWatchingRemoval();

private:
    void onRemovedFromStage();

    bool destroyed_ = false;
    bool dontDestroy_ = false;
};

} // namespace velquo
