#pragma once

#include "session/user/IUser.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace velquo {

using UserList = std::vector<std::shared_ptr<IUser>>;
using UserVOList = std::vector<std::shared_ptr<UserVO>>;
using RoleList = std::span<const UserRoleType>;

[[nodiscard]] inline bool isKnownRole(UserRoleType role) {
    return std::ranges::find(UserConstants::ALL_ROLES, role) != UserConstants::ALL_ROLES.end();
}

/// Whom a room's user list shows.
struct UserListOptions {
    RoleList roles = UserConstants::ALL_ROLES;
    /// Keeps the main teacher in the list.
    bool mainTeacher = false;
    /// Puts the own user first instead of leaving it out.
    bool firstSelf = false;
};

enum class OwnUser { LEFT_OUT, INCLUDED };

/// The registry of the session's participants. A room lists its users by role, and within a role by join time.
class IUserModel {
public:
    virtual ~IUserModel() = default;

    /// Null outside a session. Ask anew each time: a join notice may replace the object.
    [[nodiscard]] virtual std::shared_ptr<IUser> userself() const = 0;
    virtual void setUserself(std::shared_ptr<IUser> user) = 0;
    /// The main teacher, if present.
    [[nodiscard]] virtual std::shared_ptr<IUser> instructor() const = 0;
    virtual void setInstructor(std::shared_ptr<IUser> user) = 0;
    [[nodiscard]] virtual bool isSelf(int userId) const = 0;

    /// A user that is not registered yet; null for an unknown role.
    [[nodiscard]] virtual std::shared_ptr<IUser> createUser(UserRoleType role) const = 0;
    /// Registers the user in place of any other with its id, and asks for its photo.
    virtual void addUser(std::shared_ptr<IUser> user) = 0;
    /// Creates and registers the user of this record; null for an unknown role.
    virtual std::shared_ptr<IUser> addUser(const UserVO& record) = 0;
    /// Updates the users that are known and adds the others.
    virtual void addUsers(const std::vector<UserVO>& records) = 0;
    virtual void updateUserVO(int userId, const UserVO& record) = 0;
    /// Announces the removal even if the id is unknown. Returns the removed user, if any.
    virtual std::shared_ptr<IUser> removeUser(int userId) = 0;
    /// Leaves `userself` and `instructor` as they are.
    virtual void removeAll() = 0;

    /// Lists a registered user in a room. A user is listed in one place at most.
    virtual void addRoomUId(int roomId, int userId, UserRoleType role) = 0;
    virtual void removeRoomUId(int roomId, int userId) = 0;
    virtual void resetUIds(int roomId) = 0;

    [[nodiscard]] virtual std::shared_ptr<IUser> getUser(int userId) const = 0;
    /// Everybody in the session, by id.
    [[nodiscard]] virtual UserList getMeetingUsers() const = 0;
    [[nodiscard]] virtual int getMeetingUserNum() const = 0;
    [[nodiscard]] virtual std::vector<int> getUIdsByRoomId(int roomId,
                                                           RoleList roles = UserConstants::ALL_ROLES) const = 0;
    [[nodiscard]] virtual UserList getRoomUsers(int roomId) const = 0;
    [[nodiscard]] virtual UserList getRoomUserByRoles(int roomId, RoleList roles,
                                                      OwnUser ownUser = OwnUser::LEFT_OUT) const = 0;
    [[nodiscard]] virtual UserVOList getRoomUserVOs(int roomId, const UserListOptions& options = {}) const = 0;
    /// The default list grouped by the code of the nickname's capital initial; 91 holds those without one.
    virtual std::map<int, UserVOList> getRoomUserVosSortName(int roomId) = 0;
    [[nodiscard]] virtual UserList getRoomStudentsByJoinTime(int roomId) const = 0;
    /// By the place of the role in `sortArr`, other roles first, then by join time.
    virtual UserList getUsersBySortOn(int roomId, RoleList sortArr) = 0;
    [[nodiscard]] virtual UserVOList getCanRollCallUsers(int roomId) const = 0;

    /// The main teacher for the main room, the host for a group room.
    [[nodiscard]] virtual std::shared_ptr<IUser> getRoomLeader(int roomId) const = 0;
    /// Those whose camera is allowed and on, by id, without the main teacher and the room's leader.
    [[nodiscard]] virtual UserList getRoomVideoUsers(int roomId) const = 0;
    /// Counts them and announces the count.
    virtual int updateRoomVideoUserNum(int roomId) = 0;

    /// A hand that nobody lowers drops after a minute.
    virtual void startHandsUp(int roomId, int userId) = 0;
    virtual void stopHandsUp(int roomId, int userId) = 0;
    /// The hand that has been up longest comes first.
    [[nodiscard]] virtual UserVOList getHandsupUserVos(int roomId) const = 0;
};

} // namespace velquo
