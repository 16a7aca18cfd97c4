/*
 * Keeps a private copy of each room's settings under the room id; the bulk load is a series of
 * single adds, and the lookup hands out the stored record itself.
 */
#include "session/room/RoomSettingModel.h"

namespace velquo {

void RoomSettingModel::addRoomSetting(int roomId, const RoomSettingVO& setting) {
    auto& stored = settings_[roomId];
    // Makes a new record even for a known room, so a pointer fetched earlier keeps the former
    // values.
    stored = std::make_shared<RoomSettingVO>(setting);
    // The key wins over whatever id the setting came with.
    stored->roomId = roomId;
}

void RoomSettingModel::initRoomsSetting(const std::vector<RoomSettingVO>& settings) {
    for (const RoomSettingVO& setting : settings)
        addRoomSetting(setting.roomId, setting);
}

std::shared_ptr<RoomSettingVO> RoomSettingModel::getRoomSettingByRoomId(int roomId) const {
    const auto found = settings_.find(roomId);
    return found == settings_.end() ? nullptr : found->second;
}

} // namespace velquo
