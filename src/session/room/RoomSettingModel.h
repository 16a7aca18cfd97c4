#pragma once

#include "session/room/IRoomSettingModel.h"

#include <map>

namespace velquo {

/// Keeps the rooms' settings. It announces nothing: readers look them up when they need them.
class RoomSettingModel final : public IRoomSettingModel {
public:
    void addRoomSetting(int roomId, const RoomSettingVO& setting) override;
    void initRoomsSetting(const std::vector<RoomSettingVO>& settings) override;
    std::shared_ptr<RoomSettingVO> getRoomSettingByRoomId(int roomId) const override;
    void reset() override { settings_.clear(); }

private:
    std::map<int, std::shared_ptr<RoomSettingVO>> settings_;
};

} // namespace velquo
