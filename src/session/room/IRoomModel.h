#pragma once

#include "session/room/RoomVO.h"

#include <memory>
#include <vector>

namespace velquo {

using RoomList = std::vector<std::shared_ptr<RoomVO>>;

enum class FocusFileType { FOCUS_FILE_TYPE_MEDIA, FOCUS_FILE_TYPE_DOCUMENT, FOCUS_FILE_TYPE_BLACKBOARD };

/// The rooms of the session. Callers change the records in place; only changes of the list are announced.
class IRoomModel {
public:
    virtual ~IRoomModel() = default;

    /// Replaces all rooms and sorts them by id, which puts the main room first.
    virtual void initRooms(const std::vector<RoomVO>& rooms) = 0;
    virtual void addRoom(const RoomVO& room) = 0;
    /// Gives a known room the five focus fields of this record, or else adds it.
    virtual void updateRoom(const RoomVO& room) = 0;
    /// Never removes the first room.
    virtual void deleteRoom(int roomId) = 0;
    /// Keeps only the first room.
    virtual void deleteSmallRooms() = 0;

    /// Null for an unknown room.
    [[nodiscard]] virtual std::shared_ptr<RoomVO> getRoomById(int roomId) const = 0;
    [[nodiscard]] virtual const RoomList& getAllRoom() const = 0;
    [[nodiscard]] virtual RoomList getSmallRooms() const = 0;
    [[nodiscard]] virtual int getRoomsNum() const = 0;

    virtual void setFocusUser(int roomId, int userId) = 0;
    virtual void setFocusFile(int roomId, int fileId, FocusFileType type) = 0;
};

} // namespace velquo
