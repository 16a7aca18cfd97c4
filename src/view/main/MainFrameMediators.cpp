#include "view/main/MainFrameMediators.h"

#include "configs/layout/LayoutEvents.h"
#include "service/constants/SessionConstants.h"
#include "session/user/UserModelEvents.h"
#include "view/main/MainCenterView.h"

namespace velquo {

void MainViewMediator::onRegister() {
    forwardToBus(VqUILayoutToCmdEvent::LAYOUT_UPDATE);
    addContextListener(VqUILayoutToViewEvent::LAYOUT_UPDATE,
                       [this](VqUILayoutToViewEvent& event) { view().onUpdateLayout(event.layout); });
    addContextListener(UserListEvent::UPDATE_LIST, &MainViewMediator::onUserList);
}

void MainViewMediator::onUserList(UserListEvent& event) {
    const bool inMainRoom = event.roomId == RoomConstants::MAIN_ROOM_ID;
    view().mainCenterView()->setShowMainRoom(inMainRoom);
    // A group room's column has no button that could close the user list.
    if (!inMainRoom && std::exchange(VqUIMainCenterLayout::x, 0) != 0)
        view().mainCenterView()->onUpdateLayout(LayoutCode::ULIST_HIDE_SHOW);
}

void LeftViewMediator::onRegister() {
    forwardToBus(VqUILayoutToCmdEvent::LAYOUT_UPDATE);
}

void RightViewMediator::onRegister() {
    forwardToBus(VqUILayoutToCmdEvent::LAYOUT_UPDATE);
}

} // namespace velquo
