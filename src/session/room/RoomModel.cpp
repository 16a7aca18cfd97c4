/*
 * Holds the session's rooms as shared records, so whoever got one from getRoomById sees later
 * changes in it. Adding or replacing rooms stores copies of the given records, and each change of
 * the list ends with announceList. Updates of focus fields write into the stored record and raise
 * no event. The first place in the list is special, since neither way of deleting rooms touches
 * it.
 */
#include "session/room/RoomModel.h"

#include "app/log/Logger.h"
#include "platform/base/Concat.h"
#include "session/room/RoomModelEvent.h"

#include <algorithm>

namespace velquo {
namespace {

/// A tab that the server names and the client does not know is logged once, here, and never stored.
bool isKnownTab(const RoomVO& room) {
    if (isTab(room.focusNavigationTab))
        return true;
    Logger::error("RoomModel", concat("select tab error! ", room.focusNavigationTab, " room ", room.roomId));
    return false;
}

std::shared_ptr<RoomVO> storedRecord(const RoomVO& room) {
    auto stored = std::make_shared<RoomVO>(room);
    // An unknown tab gives way to the default of a fresh RoomVO; the rest of the record is kept.
    if (!isKnownTab(room))
        stored->focusNavigationTab = RoomVO{}.focusNavigationTab;
    return stored;
}

} // namespace

void RoomModel::initRooms(const std::vector<RoomVO>& rooms) {
    rooms_.clear();
    for (const RoomVO& room : rooms)
        rooms_.push_back(storedRecord(room));
    // Sorting happens only here. addRoom appends at the end, so the room that comes first here
    // keeps its place until the next initRooms.
    std::ranges::sort(rooms_, {}, &RoomVO::roomId);
    announceList();
}

void RoomModel::addRoom(const RoomVO& room) {
    rooms_.push_back(storedRecord(room));
    dispatch(RoomModelEvent{RoomModelEvent::ADD_ROOM, rooms_.back()});
    announceList();
}

void RoomModel::updateRoom(const RoomVO& room) {
    const auto stored = getRoomById(room.roomId);
    if (!stored)
        return addRoom(room);

    // With an unknown tab the room keeps the tab it had, whereas a newly stored record falls back
    // to the default.
    if (isKnownTab(room))
        stored->focusNavigationTab = room.focusNavigationTab;
    stored->focusDocumentId = room.focusDocumentId;
    stored->focusDraftId = room.focusDraftId;
    stored->focusMediaId = room.focusMediaId;
    stored->focusUserId = room.focusUserId;
}

void RoomModel::deleteRoom(int roomId) {
    std::shared_ptr<RoomVO> removed;
    // Runs from the back and stops before index 0, which spares the first room. The index is
    // signed, so an empty list gives -1 and the loop is skipped. With rooms 1, 4 and 7, deleting 4
    // passes index 2 and matches at index 1.
    for (auto index = std::ssize(rooms_) - 1; index > 0 && !removed; --index) {
        if (const auto room = rooms_.begin() + index; (*room)->roomId == roomId) {
            // Copied before the erase, which invalidates the iterator; the copy also keeps the
            // record alive for the event.
            removed = *room;
            rooms_.erase(room);
        }
    }
    // removed is null if no room after the first has this id; both events are raised all the same.
    dispatch(RoomModelEvent{RoomModelEvent::DELETE_ROOM, removed});
    announceList();
}

void RoomModel::deleteSmallRooms() {
    // Without this check, resize would put a null pointer into an empty list.
    if (!rooms_.empty())
        rooms_.resize(1);
    announceList();
}

std::shared_ptr<RoomVO> RoomModel::getRoomById(int roomId) const {
    const auto found = std::ranges::find(rooms_, roomId, &RoomVO::roomId);
    return found == rooms_.end() ? nullptr : *found;
}

RoomList RoomModel::getSmallRooms() const {
    // The main room may be missing, and then every room counts as small. Only the front is
    // examined.
    const bool startsWithMainRoom = !rooms_.empty() && rooms_.front()->roomId == RoomConstants::MAIN_ROOM_ID;
    return {rooms_.begin() + (startsWithMainRoom ? 1 : 0), rooms_.end()};
}

void RoomModel::setFocusUser(int roomId, int userId) {
    if (const auto room = getRoomById(roomId))
        room->focusUserId = userId;
}

void RoomModel::setFocusFile(int roomId, int fileId, FocusFileType type) {
    const auto room = getRoomById(roomId);
    if (!room)
        return;
    // The three focuses are separate fields, so setting one leaves the others as they were.
    switch (type) {
    case FocusFileType::FOCUS_FILE_TYPE_DOCUMENT: room->focusDocumentId = fileId; break;
    case FocusFileType::FOCUS_FILE_TYPE_BLACKBOARD: room->focusDraftId = fileId; break;
    case FocusFileType::FOCUS_FILE_TYPE_MEDIA: room->focusMediaId = fileId; break;
    }
}

void RoomModel::announceList() {
    dispatch(RoomModelEvent{RoomModelEvent::UPDATE_ROOM_LIST, rooms_});
}

} // namespace velquo
