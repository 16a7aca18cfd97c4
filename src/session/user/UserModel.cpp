/*
 * Keeps the users of a session by id and, in a separate roster, which ids belong to which room and
 * role. Most room queries take ids from the roster, resolve them through getUser and then filter
 * or sort, so both stores have to change together. The lists hold the users' shared records, and
 * some queries write helper fields into them. Raised hands run on one timer per room and user,
 * whose ticks update the record and send events until the hand is lowered or its time is up.
 */
#include "session/user/UserModel.h"

#include "app/log/Logger.h"
#include "session/pinyin/ChineseToPingYin.h"
#include "session/profile/PhotoEvents.h"
#include "session/user/User.h"
#include "session/user/UserEvent.h"
#include "session/user/UserModelEvents.h"

#include <algorithm>

namespace velquo {
namespace {

// Collects the live records, not copies, in the order of the users. The predicate gets a mutable
// user because some checks need the rights controller, which a const user does not give.
template <typename Predicate>
UserVOList recordsOf(const UserList& users, Predicate isWanted) {
    UserVOList records;
    for (const auto& user : users) {
        if (isWanted(*user))
            records.push_back(user->uservo());
    }
    return records;
}

/// The group of a name in an alphabetical list; the code after 'Z' takes all that begin with no letter.
int letterGroup(const QString& initials) {
    constexpr int OTHERS = 'Z' + 1;
    const int code = initials.isEmpty() ? OTHERS : initials.front().toUpper().unicode();
    // An initial "b" gives 66, while "7" (55) and an empty text both end up in 91, the code after
    // 'Z'. '@' (64) keeps a group of its own before 'A'.
    return code >= '@' && code <= OTHERS ? code : OTHERS;
}

} // namespace

// Builds the same class for every known role. The result is not registered yet; an unknown role
// gives null, which callers must check.
std::shared_ptr<IUser> UserModel::createUser(UserRoleType role) const {
    if (isKnownRole(role))
        return make<User>();
    Logger::error("user", concat("userModel createUser unknown role ", role));
    return nullptr;
}

// The user must already carry its record, since the room, role and names are read from it here. A
// user already stored under the same id is replaced.
void UserModel::addUser(std::shared_ptr<IUser> user) {
    const int userId = user->userId();
    UserVO& record = *user->uservo();
    // The cast throws if the object is not an event dispatcher too, so another IUser class must
    // also derive from EventDispatcher.
    dynamic_cast<EventDispatcher&>(*user).addEventListener(UserEvent::SEND_EVT, this, &UserModel::passOn);
    users_[userId] = user;
    roster_.place(record, record.roomId, record.role);
    record.firstName =
        ChineseToPingYin::getChineseFirstPY(record.nickName.isEmpty() ? record.userName : record.nickName);

    // When the own user or the instructor is added again as a new object, these pointers move to
    // it; otherwise they would keep naming the replaced one.
    if (isSelf(userId))
        userself_ = user;
    if (record.isMainTeacher() || isInstructor(userId))
        instructor_ = user;
    // Comes last, so that a listener can already find the user by id and in its room.
    dispatch(HttpUserGetPhotoEvent{HttpUserGetPhotoEvent::GET_PHOTO, userId});
}

// Copies the record, so later changes to the argument do not reach the user. For an unknown role
// nothing is registered and null is returned.
std::shared_ptr<IUser> UserModel::addUser(const UserVO& record) {
    auto user = createUser(record.role);
    if (user) {
        user->setUservo(std::make_shared<UserVO>(record));
        addUser(user);
    }
    return user;
}

void UserModel::addUsers(const std::vector<UserVO>& records) {
    Logger::log(concat("add user length:", records.size()));
    for (const UserVO& record : records) {
        Logger::log(concat("add user:", record.userId));
        // A known user is updated in place, which keeps pointers held elsewhere valid. If a batch
        // holds id 5 twice, the first record adds the user and the second updates it.
        if (users_.contains(record.userId))
            updateUserVO(record.userId, record);
        else
            addUser(record);
    }
}

void UserModel::updateUserVO(int userId, const UserVO& record) {
    const auto user = getUser(userId);
    if (!user)
        return Logger::error("user", "userModel updateUserVO user==null");
    // Checked before anything is written, so a refused record leaves both the user and the roster
    // as they were.
    if (!isKnownRole(record.role))
        return Logger::error("user", concat("userModel updateUserVO unknown role ", record.role));

    user->updateUserVO(record);
    roster_.place(record, record.roomId, record.role);
    // Fills only an empty place: unlike addUser, an update never replaces an instructor already
    // set.
    if (record.isMainTeacher() && !instructor_)
        instructor_ = user;
}

// Leaves the room lists first, then announces, then erases, so listeners can still look the user
// up. The event goes out for an unknown id too, and the returned pointer is then null.
std::shared_ptr<IUser> UserModel::removeUser(int userId) {
    auto user = getUser(userId);
    roster_.remove(userId);

    UserModelEvent removed{UserModelEvent::BE_REMOVED, userId};
    // The user is still in the map here, so it is subtracted by hand: with 5 registered, removing
    // a known one reports 4 and an unknown one 5.
    removed.meetingUserNums = getMeetingUserNum() - (user ? 1 : 0);
    dispatch(removed);
    users_.erase(userId);
    return user;
}

// Sends no removal events, and leaves the own user and the instructor set.
void UserModel::removeAll() {
    users_.clear();
    roster_ = {};
    handTimers_.clear();
}

void UserModel::passOn(UserEvent& wrapper) {
    // Someone may still hold a user that has been removed or replaced.
    if (getUser(wrapper.userId) == wrapper.user)
        dispatch(*wrapper.sendEvent);
}

// The given room and role go to the roster only. The record keeps its own roomId, so room lists
// can differ from what the user's roomId() answers.
void UserModel::addRoomUId(int roomId, int userId, UserRoleType role) {
    if (const auto user = getUser(userId))
        roster_.place(*user->uservo(), roomId, role);
}

std::shared_ptr<IUser> UserModel::getUser(int userId) const {
    const auto found = users_.find(userId);
    return found == users_.end() ? nullptr : found->second;
}

// Comes in ascending order of user id, the order of the map.
UserList UserModel::getMeetingUsers() const {
    UserList users;
    for (const auto& [userId, user] : users_)
        users.push_back(user);
    return users;
}

std::vector<int> UserModel::getUIdsByRoomId(int roomId, RoleList roles) const {
    return roster_.userIds(roomId, roles);
}

UserList UserModel::getRoomUsers(int roomId) const {
    return getRoomUserByRoles(roomId, UserConstants::ALL_ROLES, OwnUser::INCLUDED);
}

// Keeps the order of the roster and skips ids without a registered user.
UserList UserModel::getRoomUserByRoles(int roomId, RoleList roles, OwnUser ownUser) const {
    UserList users;
    for (const int userId : roster_.userIds(roomId, roles)) {
        if (auto user = getUser(userId); user && (ownUser == OwnUser::INCLUDED || !isSelf(userId)))
            users.push_back(std::move(user));
    }
    return users;
}

// Drops the instructor unless options.mainTeacher is set, then treats the own record apart: it
// goes to the front or out of the list, but never stays in its place.
UserVOList UserModel::getRoomUserVOs(int roomId, const UserListOptions& options) const {
    UserVOList records =
        recordsOf(getRoomUserByRoles(roomId, options.roles, OwnUser::INCLUDED),
                  [&](const IUser& user) { return options.mainTeacher || !isInstructor(user.userId()); });

    const auto own = std::ranges::find_if(records, [this](const auto& record) { return isSelf(record->userId); });
    if (own == records.end())
        return records;
    // With ids 3, 7, 9 and 9 as the own user, firstSelf gives 9, 3, 7, and without it 3, 7 remain.
    // An own user who is the instructor is taken out even if firstSelf is set.
    if (options.firstSelf && !isInstructor((*own)->userId))
        std::rotate(records.begin(), own, own + 1);
    else
        records.erase(own);
    return records;
}

// Groups by the code of the first initial, so walking the map goes from A to Z and ends with the
// names that have no letter. Within a group the order of getRoomUserVOs stays.
std::map<int, UserVOList> UserModel::getRoomUserVosSortName(int roomId) {
    std::map<int, UserVOList> groups;
    for (const auto& record : getRoomUserVOs(roomId, {})) {
        // Overwrites the initials in the shared record from the nickname alone, whereas addUser
        // falls back to the user name.
        record->firstName = ChineseToPingYin::getChineseFirstPY(record->nickName);
        groups[letterGroup(record->firstName)].push_back(record);
    }
    return groups;
}

UserList UserModel::getRoomStudentsByJoinTime(int roomId) const {
    UserList students = getRoomUserByRoles(roomId, UserConstants::ALL_STUDENT, OwnUser::LEFT_OUT);
    // A bare joinTime must not be the key: it can be NaN, which compares false with everything and
    // breaks the ordering that the sort relies on.
    std::ranges::sort(students, {}, [](const auto& user) { return joinOrder(*user->uservo()); });
    return students;
}

UserList UserModel::getUsersBySortOn(int roomId, RoleList sortArr) {
    UserList users = getRoomUsers(roomId);
    for (const auto& user : users) {
        const auto role = std::ranges::find(sortArr, user->uservo()->role);
        // Stored in the shared record, so the next call overwrites it. With two roles in sortArr
        // their users get 0 and 1; a role not listed gets -1 and therefore comes before both.
        user->uservo()->order = role == sortArr.end() ? -1 : static_cast<int>(role - sortArr.begin());
    }
    std::ranges::sort(users, {},
                      [](const auto& user) { return std::pair{user->uservo()->order, joinOrder(*user->uservo())}; });
    return users;
}

UserVOList UserModel::getCanRollCallUsers(int roomId) const {
    return recordsOf(getRoomUsers(roomId), [](IUser& user) { return user.authController()->canRollCall(); });
}

// The main room is led by the instructor, any other room by the first user listed there whose
// hostIds contain it. Null means that nobody leads.
std::shared_ptr<IUser> UserModel::getRoomLeader(int roomId) const {
    if (roomId == RoomConstants::MAIN_ROOM_ID)
        return instructor_;
    const UserList users = getRoomUsers(roomId);
    const auto host = std::ranges::find_if(users, [roomId](const auto& user) { return user->uservo()->hosts(roomId); });
    return host == users.end() ? nullptr : *host;
}

// Goes by the room in each user's record, not by the roster. Main teachers and the room's leader
// are left out; with no leader the comparison with null excludes nobody.
UserList UserModel::getRoomVideoUsers(int roomId) const {
    const auto leader = getRoomLeader(roomId);
    UserList videoUsers;
    for (const auto& [userId, user] : users_) {
        if (user->roomId() == roomId && user->uservo()->mainTeacher == 0 && user != leader &&
            user->authController()->checkVideoAuth().isLive())
            videoUsers.push_back(user);
    }
    return videoUsers;
}

int UserModel::updateRoomVideoUserNum(int roomId) {
    const int count = static_cast<int>(getRoomVideoUsers(roomId).size());
    UserModelEvent counted{UserModelEvent::UPDATE_VIDEO_USER_NUM, userself_ ? userself_->userId() : 0};
    counted.videoNum = count;
    dispatch(counted);
    return count;
}

void UserModel::startHandsUp(int roomId, int userId) {
    const auto user = getUser(userId);
    if (!user)
        return Logger::log(concat("[功能] [举手] 开始举手，没有这个用户 id=", userId));

    const Hand hand{roomId, userId};
    // Raising a hand again drops the old timer, so the count starts afresh instead of going on.
    handTimers_.erase(hand);
    Timer& timer = handTimers_.try_emplace(hand, 1s).first->second;
    timer.onTick = {this, [this, hand] { countHand(hand); }};
    timer.start();

    user->uservo()->isHandsUp = true;
    // Taken after the flag is set, so that the list includes this hand, but before its time
    // becomes 1. A new hand still at 0 thus sorts behind one already at 1. The list shares the
    // record, so listeners nevertheless see the 1.
    UserVOList hands = getHandsupUserVos(roomId);
    user->uservo()->handsTime = 1;
    announceHand(UserModelHandsUpEvent::START_HANDS_UP, roomId, *user, std::move(hands));
}

void UserModel::stopHandsUp(int roomId, int userId) {
    // Comes before the user check, so the timer goes even if the user has left.
    handTimers_.erase({roomId, userId});
    const auto user = getUser(userId);
    if (!user)
        return Logger::log(concat("[功能] [举手] 结束举手，没有这个用户 id=", userId));

    // Must be cleared before the list is built, or the lowered hand would still be counted in it.
    user->uservo()->isHandsUp = false;
    user->uservo()->handsTime = 0;
    announceHand(UserModelHandsUpEvent::STOP_HANDS_UP, roomId, *user, getHandsupUserVos(roomId));
}

UserVOList UserModel::getHandsupUserVos(int roomId) const {
    UserVOList hands = recordsOf(getRoomUsers(roomId), [](const IUser& user) { return user.uservo()->isHandsUp; });
    // The negated time puts the longest raised hand first: 12 and 3 seconds sort as -12 and -3.
    // Equal times fall back to the join order.
    std::ranges::sort(hands, {}, [](const auto& user) { return std::pair{-user->handsTime, joinOrder(*user)}; });
    return hands;
}

// Runs on each tick of a hand's timer. The key is taken by value because erasing the timer can
// destroy the callback that holds the captured one.
void UserModel::countHand(Hand hand) {
    const auto user = getUser(hand.userId);
    // removeUser leaves the timers alone, so the hand of a removed user ends here, at its next
    // tick.
    if (!user) {
        handTimers_.erase(hand);
        return;
    }

    // Copied out before the dispatch, since a listener may stop the hand and so erase its timer.
    const int seconds = handTimers_.at(hand).currentCount();
    user->uservo()->handsTime = seconds;
    UserModelHandsUpEvent tick = handEvent(UserModelHandsUpEvent::UPDATE_TIMES, hand.roomId, *user);
    tick.times = seconds;
    dispatch(tick);
    // The tick for second 60 is still sent, and the stop follows it.
    if (seconds >= handsUpTime)
        stopHandsUp(hand.roomId, hand.userId);
}

void UserModel::announceHand(EventType type, int roomId, const IUser& user, UserVOList hands) {
    // The number is taken before the list is moved into the other event, which would leave nothing
    // to count.
    UserModelHandsUpEvent count{UserModelHandsUpEvent::UPDATE_HANDS_UP_USER_NUM};
    count.handsupNum = static_cast<int>(hands.size());

    UserModelHandsUpEvent change = handEvent(type, roomId, user);
    change.handsupUsers = std::move(hands);
    dispatch(change);
    // The count event carries no room, so it is sent only for the room of the own user.
    if (userself_ && userself_->roomId() == roomId)
        dispatch(count);
}

UserModelHandsUpEvent UserModel::handEvent(EventType type, int roomId, const IUser& user) const {
    UserModelHandsUpEvent event{type};
    event.roomId = roomId;
    event.uservo = user.uservo();
    event.isSelf = isSelf(user.userId());
    return event;
}

} // namespace velquo
