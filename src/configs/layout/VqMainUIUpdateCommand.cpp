/*
 * Applies one layout request: the region statics change first, then the status is recorded and
 * LAYOUT_UPDATE goes out, so that views reading the regions on that notice find the new values.
 */
#include "configs/layout/VqMainUIUpdateCommand.h"

#include <stdexcept>

namespace velquo {
namespace {

void toggleFullScreen() {
    if (VqUILayoutManager::isFullScreen)
        VqUILayoutManager::init();
    else
        VqUILayoutManager::onHideAll();
    // Neither init() nor onHideAll() touches the flag, so it is flipped here for both directions.
    VqUILayoutManager::isFullScreen = !VqUILayoutManager::isFullScreen;
}

} // namespace

void VqMainUIUpdateCommand::execute() {
    const LayoutCode code = event().layout;
    switch (code) {
    case LayoutCode::NORMAL: break;
    case LayoutCode::RIGHT_HIDE_SHOW: VqUILayoutManager::onRightHideOrShow(); break;
    case LayoutCode::ULIST_HIDE_SHOW: VqUILayoutManager::onUlistShow(); break;
    case LayoutCode::FULL_SCREEN_SHOW: toggleFullScreen(); break;
    // An unknown code stops here, before the status changes or a notice is sent.
    default: throw std::invalid_argument("execute Error VqMainUIUpdateCommand");
    }
    VqUILayoutManager::status = code;
    dispatch(VqUILayoutToViewEvent{VqUILayoutToViewEvent::LAYOUT_UPDATE, code});
}

} // namespace velquo
