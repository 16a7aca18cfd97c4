#pragma once

#include "session/room/RoomSettingVO.h"

#include <memory>
#include <vector>

namespace velquo {

/// The settings of each room, by room id.
class IRoomSettingModel {
public:
    virtual ~IRoomSettingModel() = default;

    virtual void addRoomSetting(int roomId, const RoomSettingVO& setting) = 0;
    /// Stores each record under its own room id; other rooms keep theirs.
    virtual void initRoomsSetting(const std::vector<RoomSettingVO>& settings) = 0;
    /// Null for a room without settings.
    [[nodiscard]] virtual std::shared_ptr<RoomSettingVO> getRoomSettingByRoomId(int roomId) const = 0;
    virtual void reset() = 0;
};

} // namespace velquo
