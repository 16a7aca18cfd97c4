#pragma once

#include "service/constants/UserConstants.h"

#include <map>
#include <set>
#include <span>
#include <vector>

namespace velquo {

struct UserVO;

/// Orders users by join time, those without one last, and equal times by id.
using JoinOrder = std::pair<double, int>;
[[nodiscard]] JoinOrder joinOrder(const UserVO& user);

/// Which user is listed in which room and under which role. A user has one place at most.
class RoomRoster {
public:
    void place(const UserVO& user, int roomId, UserRoleType role);
    void remove(int userId);
    void removeFromRoom(int userId, int roomId);
    void clearRoom(int roomId);

    /// Role by role, and within a role in `joinOrder`.
    [[nodiscard]] std::vector<int> userIds(int roomId, std::span<const UserRoleType> roles) const;

private:
    struct Section {
        int roomId;
        UserRoleType role;
        auto operator<=>(const Section&) const = default;
    };
    struct Place {
        Section section;
        JoinOrder order;
    };

    std::map<int, Place> places_;
    std::map<Section, std::set<JoinOrder>> sections_;
};

} // namespace velquo
