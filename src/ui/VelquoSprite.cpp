/*
 * Ties a view's life to the stage: `init` runs at construction, `destroy` after the first removal,
 * when the children are already gone.
 */
#include "ui/VelquoSprite.h"

namespace velquo {

void VelquoSprite::constructed() {
    init();
    addEventListener(NodeEvent::REMOVED_FROM_STAGE, this, &VelquoSprite::onRemovedFromStage);
}

void VelquoSprite::onRemovedFromStage() {
    removeEventListener(NodeEvent::REMOVED_FROM_STAGE, this, &VelquoSprite::onRemovedFromStage);
    removeChildren();
    destroy();
}

} // namespace velquo
