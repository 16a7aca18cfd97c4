#include "view/main/MainFrameMediators.h"

#include "configs/layout/LayoutEvents.h"
#include "service/constants/SessionConstants.h"
#include "service/socket/ISocketService.h"
#include "service/socket/SocketEvent.h"
#include "session/entry/EntryEvents.h"
#include "session/setting/ISystemModel.h"
#include "session/user/UserModelEvents.h"
#include "view/main/ClassroomTapEvent.h"
#include "view/main/MainCenterView.h"

namespace velquo {

void MainViewMediator::onRegister() {
    forwardToBus(VqUILayoutToCmdEvent::LAYOUT_UPDATE);
    addContextListener(VqUILayoutToViewEvent::LAYOUT_UPDATE,
                       [this](VqUILayoutToViewEvent& event) { view().onUpdateLayout(event.layout); });
    addContextListener(UserListEvent::UPDATE_LIST, &MainViewMediator::onUserList);
    // From a lost connection until the class has been entered again: what is sent before that reaches a server that
    // no longer has the user in a room, or nobody. An ended class is entered no more, whatever stays connected.
    for (const EventType loss : {SocketEvent::ERROR, SocketEvent::CLOSE})
        addContextListener(loss, [this] { isOutOfReach_ = true; });
    addContextListener(RoomEnteredEvent::ENTERED, [this] {
        if (socketService->connected())
            isOutOfReach_ = false;
    });
    addViewListener(ClassroomTapEvent::ASK, [this](Event& ask) {
        if (isOutOfReach_ || systemModel->sessionClosed())
            ask.preventDefault();
    });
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
