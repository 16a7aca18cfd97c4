/*
 * Checks the user, room and settings models by themselves, without a server or views, and the
 * reading of a device description. The fixture builds a new context for each test; its injector
 * creates the models, and they announce their changes on its bus, where the tests listen. Records
 * go in through the models' own methods, and results are mostly compared as lists of ids, because
 * their order matters. The clock stands still until a test advances it.
 */
#include "app/config/ClientConfig.h"
#include "platform/base/Concat.h"
#include "platform/wiring/Context.h"
#include "session/room/RoomModel.h"
#include "session/room/RoomModelEvent.h"
#include "session/setting/SettingModel.h"
#include "session/setting/SystemModel.h"
#include "session/user/UserModel.h"
#include "session/user/UserModelEvents.h"

#include <QScopedValueRollback>

namespace velquo::test {
namespace {

using enum UserRoleType;
using testing::ElementsAre;

class ModelTest : public testing::Test {
protected:
    ModelTest() { Clock::freeze(); }

    static std::vector<int> idsOf(const UserVOList& records) {
        std::vector<int> ids;
        for (const auto& record : records)
            ids.push_back(record->userId);
        return ids;
    }

    static std::vector<int> idsOf(const UserList& list) {
        std::vector<int> ids;
        for (const auto& user : list)
            ids.push_back(user->userId());
        return ids;
    }

    // Puts a user into room 1 and makes a teacher the main teacher. Without a join time the user
    // sorts behind those who have one.
    std::shared_ptr<IUser> add(int userId, UserRoleType role, double joinTime = NOT_A_NUMBER,
                               const QString& name = {}) {
        return users->addUser(UserVO{.userId = userId,
                                     .role = role,
                                     .nickName = name,
                                     .roomId = 1,
                                     .joinTime = joinTime,
                                     .mainTeacher = role == TEACHER});
    }

    // Must stay declared before `users`, whose initialiser already needs the injector.
    std::shared_ptr<Context> context = make<Context>();
    std::shared_ptr<IUserModel> users = context->injector().instantiate<UserModel>();
};

TEST_F(ModelTest, ARoomListsByRoleAndThenByJoinTime) {
    add(2, MEMBER, NOT_A_NUMBER, "ann");
    add(3, MEMBER, 50, "阿三");
    add(4, TRIAL, 10, "7");
    add(1, TEACHER, 99);
    add(6, VIP_GUEST, 70, "李");
    users->setUserself(add(5, MEMBER, 20));

    // Teacher, VIP guest, members, trial user. Among the members the join times 20 and 50 come
    // first, then user 2, who has none.
    EXPECT_THAT(users->getUIdsByRoomId(1), ElementsAre(1, 6, 5, 3, 2, 4));
    // By default the main teacher (1) and the own user (5) are left out; the options below bring
    // both back, the own user ahead of the teacher.
    EXPECT_THAT(idsOf(users->getRoomUserVOs(1)), ElementsAre(6, 3, 2, 4));
    EXPECT_THAT(idsOf(users->getRoomUserVOs(1, {.mainTeacher = true, .firstSelf = true})),
                ElementsAre(5, 1, 6, 3, 2, 4));
    // Here the role does not count: times 10, 50, 70, then none. The teacher and the own user are
    // again missing.
    EXPECT_THAT(idsOf(users->getRoomStudentsByJoinTime(1)), ElementsAre(4, 3, 6, 2));
    // Roles that the array does not name come first, here the trial user and the teacher; then the
    // VIP guest and the members follow in the array's order.
    EXPECT_THAT(idsOf(users->getUsersBySortOn(1, std::array{VIP_GUEST, MEMBER})), ElementsAre(4, 1, 6, 5, 3, 2));
    // The teacher and the trial user are not called, while the own user is.
    EXPECT_THAT(idsOf(users->getCanRollCallUsers(1)), ElementsAre(6, 5, 3, 2));

    // Names are filed under the capital letter they start with, Chinese ones by their pinyin, so
    // "阿三" shares 'A' with "ann". A name without a letter, such as "7", goes to 91, one past 'Z'.
    auto byInitial = users->getRoomUserVosSortName(1);
    EXPECT_THAT(idsOf(byInitial['A']), ElementsAre(3, 2));
    EXPECT_THAT(idsOf(byInitial[91]), ElementsAre(4));
}

TEST_F(ModelTest, ANewerRecordReplacesEverythingButAMissingLastRoom) {
    // Held across the update on purpose: the new values must show up in this same object, since
    // other holders of the record would otherwise keep stale data.
    const auto record = add(2, MEMBER)->uservo();
    record->lastRoomId = 3;
    record->hostIds = {1};
    // The new record carries neither a last room nor hosted rooms. The first keeps its old value
    // of 3, the second is emptied.
    users->updateUserVO(2, {.userId = 2, .role = AUDITOR, .roomId = 1});

    EXPECT_EQ(record->role, AUDITOR);
    EXPECT_EQ(record->lastRoomId, 3);
    EXPECT_TRUE(record->hostIds.empty());
    EXPECT_THAT(users->getUIdsByRoomId(1), ElementsAre(2));
}

TEST_F(ModelTest, ARemovedUserCanStillBeFoundWhileItsRemovalIsAnnounced) {
    add(2, MEMBER);
    QString seen;
    // While the event runs the room's list has already lost the user, but the lookup by id still
    // works, so a listener can read the user's data then and not later.
    context->bus().addEventListener(UserModelEvent::BE_REMOVED, [&](UserModelEvent& removed) {
        seen += concat(removed.userId, users->getUser(removed.userId) ? " found, " : " unknown, ",
                       users->getRoomUsers(1).size(), " listed; ");
    });
    users->removeUser(2);
    // A second removal is announced too, this time with nobody to be found.
    users->removeUser(2);
    EXPECT_EQ(seen, "2 found, 0 listed; 2 unknown, 0 listed; ");
}

TEST_F(ModelTest, AHandDropsAMinuteAfterItWasLastRaised) {
    add(2, MEMBER);
    add(3, MEMBER);
    add(4, MEMBER);
    int stops = 0;
    context->bus().addEventListener(UserModelHandsUpEvent::STOP_HANDS_UP, [&](Event&) { ++stops; });
    for (const int userId : {2, 3, 4})
        users->startHandsUp(1, userId);
    // A user who is removed with a raised hand adds no stop event; the two counted at the end
    // belong to users 3 and 2.
    users->removeUser(4);
    Clock::advance(10s);
    // Raising the hand again at second 10 restarts user 2's minute and moves the user behind user
    // 3. Hand 3 is therefore still up at second 59 and gone at 60, while hand 2 lasts until 70.
    users->startHandsUp(1, 2);

    Clock::advance(49s);
    EXPECT_THAT(idsOf(users->getHandsupUserVos(1)), ElementsAre(3, 2));
    Clock::advance(1s);
    EXPECT_THAT(idsOf(users->getHandsupUserVos(1)), ElementsAre(2));
    // Seconds since the hand was last raised: 60 - 10.
    EXPECT_EQ(users->getUser(2)->uservo()->handsTime, 50);
    Clock::advance(100s);
    EXPECT_EQ(stops, 2);
}

TEST_F(ModelTest, RightsFollowRoleBitsRoomAndHosting) {
    const QScopedValueRollback tabs(ClientConfig::top, {0, 1, 2});
    const struct {
        UserRoleType role;
        // In `auth`, bit 1 stands for video, 2 for audio and 512 for painting. The role and room
        // can overrule them: 512 gives a member the brush in room 1 but not in room 7, and a trial
        // user's 3 gives neither sound nor picture.
        int auth, roomId, hostedRoomId;
        // Granted rights in the order of the checks below, then the number of tabs: three in room
        // 1, two elsewhere. Hosting helps in the hosted room if that is not the main room: the
        // auditor in room 7 gains play, paint and tabs, while the guest hosting room 1 gets no
        // brush.
        QString rights;
    } cases[] = {
        {TEACHER, 0, 1, 0, "edit cabinet play paint tabs 3"},
        {TECH_SUPPORT, 3, 7, 0, "audio video edit cabinet play paint tabs 2"},
        {MEMBER, 2 + 512, 1, 7, "audio play paint call 3"},
        {MEMBER, 1 + 512, 7, 0, "video play call 2"},
        {VIP_GUEST, 0, 1, 1, "play call 3"},
        {AUDITOR, 0, 1, 0, "3"},
        {AUDITOR, 0, 7, 7, "play paint tabs 2"},
        {TRIAL, 3 + 512, 1, 0, "paint 3"},
        {EMBED_GUEST, 3, 0, 0, "play paint tabs 2"},
    };
    for (const auto& [role, auth, roomId, hostedRoomId, rights] : cases) {
        const auto user =
            users->addUser(UserVO{.role = role, .roomId = roomId, .auth = auth, .hostIds = {hostedRoomId}});
        const IAuthController& may = *user->authController();
        // A refused right leaves no trace in the text, so one comparison covers granted and
        // refused rights alike.
        const auto word = [](bool isGranted, const char* name) { return isGranted ? name : ""; };
        EXPECT_EQ(concat(word(may.checkAudioAuth().auth, "audio "), word(may.checkVideoAuth().auth, "video "),
                         word(may.checkEditUserAuth().auth, "edit "), word(may.checkFileCabinetAuth().auth, "cabinet "),
                         word(may.checkFilePlayAuth().auth, "play "), word(may.checkPaintAuth().auth, "paint "),
                         word(may.checkTabs().auth, "tabs "), word(may.canRollCall(), "call "),
                         may.checkTabs().tabs.size()),
                  rights);
    }
}

TEST_F(ModelTest, RoomsAreSortedAndTheFirstIsNeverDeleted) {
    const auto rooms = context->injector().instantiate<RoomModel>();
    QString announced;
    context->bus().addEventListener(RoomModelEvent::UPDATE_ROOM_LIST, [&](RoomModelEvent& list) {
        for (const auto& room : list.rooms)
            announced += concat(room->roomId, " ");
        announced += "| ";
    });
    // Given as 12, 1, 3 and announced as 1, 3, 12. Deleting room 1 announces the list unchanged,
    // the new room 2 goes to the end without sorting, and the update of the known room 1 announces
    // nothing.
    rooms->initRooms({{.roomId = 12}, {.roomId = 1, .hosterId = 8, .focusMediaId = 4}, {.roomId = 3}});
    rooms->deleteRoom(1);
    rooms->deleteRoom(3);
    rooms->updateRoom({.roomId = 2});
    rooms->updateRoom({.roomId = 1, .focusDocumentId = 6});
    rooms->deleteSmallRooms();

    EXPECT_EQ(announced, "1 3 12 | 1 3 12 | 1 12 | 1 12 2 | 1 | ");
    // The update named neither the host nor the media file: host 8 survives, media file 4 is
    // reset.
    EXPECT_EQ(*rooms->getRoomById(1), (RoomVO{.roomId = 1, .hosterId = 8, .focusDocumentId = 6}));
}

TEST_F(ModelTest, ResettingVoiceSettingsKeepsTheMicrophoneAndItsMode) {
    const auto settings = context->injector().instantiate<SettingModel>();
    // `volume2` is given but does not reach the new setting, which is expected without it.
    settings->initAudioSettingConfig({.volume = 80, .volume2 = 70, .quality = 6, .enhancedOptionMode = "fullDuplex"});
    EXPECT_EQ(*settings->newAudioSetting(),
              (AudioSettingVO{.volume = 80, .quality = 6, .enhancedOptionMode = "fullDuplex"}));

    AudioSettingVO changed{.name = "USB", .volume = 5, .fluent = 1, .enhancedOptionMode = "headset"};
    // Works on the argument itself: the name and mode stay, the volume returns from 5 to the
    // initial 80, and `fluent` falls back to its default.
    settings->resetAudioSetting(changed);
    EXPECT_EQ(changed, (AudioSettingVO{.name = "USB", .volume = 80, .quality = 6, .enhancedOptionMode = "headset"}));
}

TEST(SystemModel, TellsTheDeviceFamilyFromTheSystemsDescription) {
    for (const auto& [description, facts] : {std::pair{"iPhone OS 9.3 iPad4,1", "1 iPad 9.3"},
                                             {"iPhone OS 7 iPad3,1", "1 iPad3 7"},
                                             {"iPhone OS 9.3", "1 unknown 9.3"},
                                             {"Mac OS 10.9", "3 unknown "},
                                             {"Linux 3.4", "2 unknown "}}) {
        // The results are static fields, so each description must overwrite what the one before
        // left: the version 9.3 of the third row has to be gone for Mac OS.
        SystemModel::getDeviceInfo(description);
        EXPECT_EQ(concat(SystemModel::operating_system, " ", SystemModel::device, " ", SystemModel::info3), facts);
    }
}

} // namespace
} // namespace velquo::test
