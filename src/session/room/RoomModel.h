/*
 * Declares a room store over one list of shared records, which callers fill in bulk or room by
 * room and then change, delete and look up by room id.
 */
#pragma once

#include "platform/wiring/Actor.h"
#include "session/room/IRoomModel.h"

namespace velquo {

/// Keeps the rooms in a list and announces each change of it.
class RoomModel final : public Actor, public IRoomModel {
public:
    void initRooms(const std::vector<RoomVO>& rooms) override;
    void addRoom(const RoomVO& room) override;
    void updateRoom(const RoomVO& room) override;
    void deleteRoom(int roomId) override;
    void deleteSmallRooms() override;

    std::shared_ptr<RoomVO> getRoomById(int roomId) const override;
    // Hands out the member itself rather than a copy, so a caller looping over it must not add or
    // delete rooms meanwhile.
    const RoomList& getAllRoom() const override { return rooms_; }
    RoomList getSmallRooms() const override;
    int getRoomsNum() const override { return static_cast<int>(rooms_.size()); }

    void setFocusUser(int roomId, int userId) override;
    void setFocusFile(int roomId, int fileId, FocusFileType type) override;

private:
    void announceList();

    RoomList rooms_;
};

} // namespace velquo
