/*
 * Tracks where each user is listed through two indexes that must change together: one finds a
 * user's place by id, the other keeps each room and role's users sorted. A user's stored place
 * holds the exact sort key of the entry in the other index, which is how moves and removals find
 * it.
 */
#include "session/user/RoomRoster.h"

#include "session/user/UserVO.h"

#include <cmath>

namespace velquo {

// NaN has no place in an ordering and would corrupt the sorted set, so it becomes infinity and
// sorts last. The id breaks ties: join times 5 and 5 for users 9 and 3 put 3 first.
JoinOrder joinOrder(const UserVO& user) {
    return {std::isnan(user.joinTime) ? std::numeric_limits<double>::infinity() : user.joinTime, user.userId};
}

void RoomRoster::place(const UserVO& user, int roomId, UserRoleType role) {
    const Place place{{roomId, role}, joinOrder(user)};
    const auto [placed, isNew] = places_.try_emplace(user.userId, place);
    if (isNew) {
        sections_[place.section].insert(place.order);
        return;
    }
    Place& former = placed->second;
    // A changed join time alone also counts as a move, since it alters the position within the
    // section.
    if (former.section == place.section && former.order == place.order)
        return;
    // A change of rooms moves every user of the class, so the entry moves rather than being made anew.
    auto entry = sections_[former.section].extract(former.order);
    // The key may be changed only while the node is outside the set.
    entry.value() = place.order;
    sections_[place.section].insert(std::move(entry));
    former = place;
}

// Uses the stored sort key, so it works even if the user's join time has changed since. An unknown
// id does nothing.
void RoomRoster::remove(int userId) {
    if (const auto place = places_.extract(userId))
        sections_[place.mapped().section].erase(place.mapped().order);
}

// Does nothing if the user is now listed in another room, so a late removal from the old room
// cannot undo a move.
void RoomRoster::removeFromRoom(int userId, int roomId) {
    if (const auto place = places_.find(userId); place != places_.end() && place->second.section.roomId == roomId)
        remove(userId);
}

void RoomRoster::clearRoom(int roomId) {
    // Both indexes are purged, or a later `place` would look for an entry that no longer exists.
    std::erase_if(places_, [roomId](const auto& entry) { return entry.second.section.roomId == roomId; });
    std::erase_if(sections_, [roomId](const auto& entry) { return entry.first.roomId == roomId; });
}

// The order of `roles` decides the order of the groups, and a role given twice lists its users
// twice. Looking up with `find` keeps a query from creating empty sections.
std::vector<int> RoomRoster::userIds(int roomId, std::span<const UserRoleType> roles) const {
    std::vector<int> ids;
    for (const UserRoleType role : roles) {
        if (const auto section = sections_.find({roomId, role}); section != sections_.end()) {
            for (const auto& [joinTime, userId] : section->second)
                ids.push_back(userId);
        }
    }
    return ids;
}

} // namespace velquo
