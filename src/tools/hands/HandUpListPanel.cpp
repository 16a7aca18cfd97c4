/*
 * Keeps the teacher's hand list in step with the user model and passes the events of the list and
 * of the hand timer on to the bus.
 */
#include "tools/hands/HandUpListPanel.h"

#include "session/user/UserModelEvents.h"
#include "tools/hands/HandUpListPanelEvent.h"
#include "view/menu/MenuEvents.h"

namespace velquo {

void HandUpListPanelMeidator::onRegister() {
    forwardToBus({HandUpListPanelEvent::CLICK_ITEM, HandUpListPanelEvent::REMOVE_HAND_LIST});
    addContextListener(UserModelHandsUpEvent::START_HANDS_UP, &HandUpListPanelMeidator::onHandsChange);
    addContextListener(UserModelHandsUpEvent::STOP_HANDS_UP, &HandUpListPanelMeidator::onHandsChange);
}

void HandUpListPanelMeidator::onHandsChange(UserModelHandsUpEvent& event) {
    const auto self = userModel->userself();
    // Without an own user there is no room to compare with, so the change is dropped like one from
    // another room.
    if (!self || event.roomId != self->roomId())
        return;
    view().setData(event.handsupUsers);
    // A start event with an empty list does not remove the panel; only a lowered hand does.
    if (event.type() == UserModelHandsUpEvent::STOP_HANDS_UP && event.handsupUsers.empty())
        dispatch(HandUpListPanelEvent{HandUpListPanelEvent::REMOVE_HAND_LIST});
}

void HandTimeMediator::onRegister() {
    forwardToBus(MenuSpriteEvent::REMOVE_HAND_TIME);
}

} // namespace velquo
