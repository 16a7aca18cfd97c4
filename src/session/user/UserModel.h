/*
 * Declares the registry through which the session finds its users, by id, by room and role, or as
 * leader of a room. Users are held by shared pointer in one map, while rooms refer to them by id
 * through the roster, so leaving a room does not unregister a user. The own user and the
 * instructor are kept as extra pointers beside the map. Hand timers live in a map of their own and
 * call back into the model.
 */
#pragma once

#include "platform/time/Timer.h"
#include "platform/wiring/Actor.h"
#include "session/user/IUserModel.h"
#include "session/user/RoomRoster.h"

namespace velquo {

struct UserEvent;
struct UserModelHandsUpEvent;

/// Keeps the session's users, counts the seconds of raised hands, and passes on to the bus what its users emit.
class UserModel final : public Actor, public IUserModel {
public:
    /// For how many seconds a hand stays up.
    static constexpr int handsUpTime = 60;

    std::shared_ptr<IUser> userself() const override { return userself_; }
    // Only stores the pointer; the user gets into the map and the room lists through addUser.
    void setUserself(std::shared_ptr<IUser> user) override { userself_ = std::move(user); }
    std::shared_ptr<IUser> instructor() const override { return instructor_; }
    void setInstructor(std::shared_ptr<IUser> user) override { instructor_ = std::move(user); }
    // False for every id until the own user is set.
    bool isSelf(int userId) const override { return userself_ && userself_->userId() == userId; }

    std::shared_ptr<IUser> createUser(UserRoleType role) const override;
    void addUser(std::shared_ptr<IUser> user) override;
    std::shared_ptr<IUser> addUser(const UserVO& record) override;
    void addUsers(const std::vector<UserVO>& records) override;
    void updateUserVO(int userId, const UserVO& record) override;
    std::shared_ptr<IUser> removeUser(int userId) override;
    void removeAll() override;

    void addRoomUId(int roomId, int userId, UserRoleType role) override;
    // The roster takes the user first and the room second, the reverse of this method. Both are
    // int, so a mix-up would compile.
    void removeRoomUId(int roomId, int userId) override { roster_.removeFromRoom(userId, roomId); }
    void resetUIds(int roomId) override { roster_.clearRoom(roomId); }

    std::shared_ptr<IUser> getUser(int userId) const override;
    UserList getMeetingUsers() const override;
    int getMeetingUserNum() const override { return static_cast<int>(users_.size()); }
    std::vector<int> getUIdsByRoomId(int roomId, RoleList roles) const override;
    UserList getRoomUsers(int roomId) const override;
    UserList getRoomUserByRoles(int roomId, RoleList roles, OwnUser ownUser) const override;
    UserVOList getRoomUserVOs(int roomId, const UserListOptions& options) const override;
    // Rewrites firstName in the shared records as it groups them.
    std::map<int, UserVOList> getRoomUserVosSortName(int roomId) override;
    UserList getRoomStudentsByJoinTime(int roomId) const override;
    UserList getUsersBySortOn(int roomId, RoleList sortArr) override;
    UserVOList getCanRollCallUsers(int roomId) const override;

    std::shared_ptr<IUser> getRoomLeader(int roomId) const override;
    UserList getRoomVideoUsers(int roomId) const override;
    int updateRoomVideoUserNum(int roomId) override;

    void startHandsUp(int roomId, int userId) override;
    void stopHandsUp(int roomId, int userId) override;
    UserVOList getHandsupUserVos(int roomId) const override;

private:
    // Names one raised hand. As the room is part of the key, the same user's hands in two rooms
    // are timed apart.
    struct Hand {
        int roomId;
        int userId;
        // Gives the map its order, by room and then by user; without it Hand could not be a key.
        auto operator<=>(const Hand&) const = default;
    };

    [[nodiscard]] bool isInstructor(int userId) const { return instructor_ && instructor_->userId() == userId; }
    void passOn(UserEvent& wrapper);

    void countHand(Hand hand);
    void announceHand(EventType type, int roomId, const IUser& user, UserVOList hands);
    [[nodiscard]] UserModelHandsUpEvent handEvent(EventType type, int roomId, const IUser& user) const;

    std::shared_ptr<IUser> userself_;
    // Led by main teachers as they are added, or by setInstructor; null while there is none, which
    // makes isInstructor false for every id.
    std::shared_ptr<IUser> instructor_;
    std::map<int, std::shared_ptr<IUser>> users_;
    // Holds ids only, so each one has to be resolved with getUser, which may find nobody.
    RoomRoster roster_;
    // Has an entry while a hand is being timed; erasing the entry is how a count is ended.
    std::map<Hand, Timer> handTimers_;
};

} // namespace velquo
