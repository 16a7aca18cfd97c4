/*
 * Feeds the top bar's status view from bus events and turns a picked room into an event on the
 * bus. The mediator listens for mode, permission and room list events and calls the container,
 * which looks up the view anew at each use. The room list and the own room's id are kept, since
 * they arrive separately and either one redraws the switcher.
 */
#include "view/top/status/TopStatusContainer.h"

#include "app/VqViewManager.h"
#include "app/config/LanguageUtil.h"
#include "session/meeting/MeetingEvent.h"
#include "session/room/RoomModelEvent.h"
#include "view/top/TopView.h"
#include "view/top/status/TopStatusEvents.h"
#include "view/top/status/VqTopStatusView.h"

namespace velquo {
namespace {

/// What the server calls the main room, and what the user is shown instead.
constexpr int SERVER_MAIN_ROOM_TEXT_ID = 324;
constexpr int MAIN_ROOM_TEXT_ID = 325;

// Null while there is no top bar or it has no status view, so callers check the result.
std::shared_ptr<VqTopStatusView> statusView() {
    const auto topBar = VqViewManager::topView.lock();
    return topBar ? topBar->topStatus() : nullptr;
}

} // namespace

void TopStatusContainer::setRoomId(int roomId) {
    roomId_ = roomId;
    showRooms();
}

void TopStatusContainer::setIsChangeRoom(bool allowed) {
    isChangeRoom_ = allowed;
    if (const auto view = statusView())
        view->setIsChangeRoom(allowed);
}

void TopStatusContainer::setData(const TopStatusVO& status) {
    if (const auto view = statusView())
        view->setStutsData(status);
}

void TopStatusContainer::updateGroupCombox(RoomList rooms) {
    if (destroyed())
        return;
    // The main room is renamed below, so its name alone would not keep it at the top of the next list.
    const QString serverName = LanguageUtil::getText(SERVER_MAIN_ROOM_TEXT_ID);
    // False sorts before true, so the main room leads, by its id and then by its server name. The
    // rest follow by name regardless of case, then by id: a (3), A (9), b (7).
    std::ranges::sort(rooms, {}, [&](const auto& room) {
        return std::tuple(room->roomId != RoomConstants::MAIN_ROOM_ID, room->roomName != serverName,
                          room->roomName.toLower(), room->roomId);
    });
    // The records are reached through pointers, so other holders of the same record see the new
    // name too.
    for (const auto& room : rooms) {
        if (room->roomId == RoomConstants::MAIN_ROOM_ID && room->roomName == serverName)
            room->roomName = LanguageUtil::getText(MAIN_ROOM_TEXT_ID);
    }
    sortedRooms_ = std::move(rooms);
    showRooms();
}

// Does nothing until a first list has arrived. An empty list counts as one and empties the
// drop-down.
void TopStatusContainer::showRooms() {
    const auto view = statusView();
    if (!view || !sortedRooms_)
        return;
    std::vector<RoomEntry> entries;
    for (const auto& room : *sortedRooms_)
        entries.push_back({room->roomId, room->roomName});
    view->updateGroupCombox(std::move(entries), roomId_);
    // Set again each time, as the view may be newer than the last call and its list ignores taps
    // without a callback.
    view->onChangeRoom({this, &TopStatusContainer::onPick});
}

void TopStatusContainer::onPick(int roomId) {
    TopStatusContainerEvent pick{TopStatusContainerEvent::CHANGE_ROOM_CLICK};
    pick.roomId = roomId;
    dispatchEvent(pick);
}

void TopStatusContainerMediator::onRegister() {
    forwardToBus(TopStatusContainerEvent::CHANGE_ROOM_CLICK);
    addContextListener(MeetingEvent::MEETING_MODE_CHANGE, [this](MeetingEvent& event) {
        view().setRoomId(event.roomId);
        view().setData(event.statusvo);
    });
    addContextListener(TopStatusContainerEvent::UPDATE_GROUP_BTN,
                       [this](TopStatusContainerEvent& event) { view().setIsChangeRoom(event.isChangeRoom); });
    addContextListener(RoomModelEvent::UPDATE_ROOM_LIST,
                       [this](RoomModelEvent& event) { view().updateGroupCombox(event.rooms); });
}

void TopStatusListMediator::onRegister() {
    forwardToBus(TopStatusListItemEvent::CLICK);
}

} // namespace velquo
