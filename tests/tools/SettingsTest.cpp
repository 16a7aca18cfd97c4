/*
 * Checks how settings of the whole class reach the client: which controls it enables, and which
 * rights its users hold afterwards. The fixture puts users of different roles in the own room and
 * one more in a second room, so that a change can be seen both to reach some and to pass over
 * others. Tests of the controls record the client's events before making a change and then look at
 * what was raised; tests of the rights ask `holdersOf`.
 */
#include "ToolsTest.h"
#include "chat/events/ChatInputEvents.h"
#include "chat/events/ChatToolBarViewEvent.h"
#include "session/alert/AlertEvent.h"
#include "view/menu/MenuEvents.h"
#include "view/top/status/TopStatusEvents.h"

namespace velquo::test {
namespace {

using enum GlobalSettingConst;
using enum UserAuthType;
using testing::ElementsAre;

constexpr int TRIAL_USER = 21;
constexpr int SUPPORT = 22;
/// In a group room, where everybody may speak.
constexpr int ELSEWHERE = 23;

class ClassSettings : public ClassroomTest {
protected:
    void SetUp() override {
        classroom.rooms[2] = {.id = 2};
        classroom.join({.id = 20});
        classroom.join({.id = TRIAL_USER, .role = UserRoleType::TRIAL});
        classroom.join({.id = SUPPORT, .role = UserRoleType::TECH_SUPPORT});
        classroom.join({.id = ELSEWHERE, .roomId = 2});
    }

    void change(GlobalSettingConst bit, bool isOn) {
        classroom.changeSetting(bit, isOn);
        sync();
    }

    // The ids come back in the fixed order of this list, which is what `ElementsAre` relies on.
    // The teacher is not among them and has to be checked separately.
    std::vector<int> holdersOf(UserAuthType right) const {
        std::vector<int> ids;
        for (const int id : {SELF, 20, TRIAL_USER, SUPPORT, ELSEWHERE})
            if (user(id).hasAuthByType(right))
                ids.push_back(id);
        return ids;
    }
};

TEST_F(ClassSettings, TheWordSwitchesChatSmileysBalloonsAndRoomChanges) {
    enter();
    const auto& chat = record<ChatToolBarViewEvent>(ChatToolBarViewEvent::NEED_ENABLED_CHAT);
    const auto& magic = record<ChatToolBarViewEvent>(ChatToolBarViewEvent::NEED_ENABLED_MAGIC);
    const auto& balloons = record<ChatTabEvent>(ChatTabEvent::NEED_ENABLED_BALL);
    const auto& switcher = record<TopStatusContainerEvent>(TopStatusContainerEvent::UPDATE_GROUP_BTN);
    // Joins the latest value of each record in the order chat, smileys, balloons, room change.
    // Each record must hold an event by then, as `back` has no meaning on an empty one.
    const auto allowed = [&] {
        return concat(chat.back().value, " ", magic.back().value, " ", balloons.back().value, " ",
                      switcher.back().isChangeRoom);
    };

    change(MAGIC_SMILE, false);
    EXPECT_EQ(allowed(), "true false true true");
    change(MAGIC_SMILE, true);
    change(ISSCREENTALK, false);
    EXPECT_EQ(allowed(), "true true false true");
    change(MEMBER_CHANGE_CLASSROOM, false);
    // Smileys were switched on again further up, yet the string below has them off: turning chat
    // off takes them along.
    change(CAN_CHAT, false);
    EXPECT_EQ(allowed(), "false false false false");
    EXPECT_TRUE(holdersOf(CAMERA).empty());
}

TEST_F(ClassSettings, TheTeacherSideMayAlwaysChangeRoom) {
    enter({.role = UserRoleType::TECH_SUPPORT});
    // Recording starts after the login, so the first entry is the answer to the change below.
    const auto& switcher = record<TopStatusContainerEvent>(TopStatusContainerEvent::UPDATE_GROUP_BTN);
    change(MEMBER_CHANGE_CLASSROOM, false);
    EXPECT_TRUE(switcher.at(0).isChangeRoom);
}

TEST_F(ClassSettings, VideoTeachingSwitchesEveryCameraOfTheRoomButTheTeachers) {
    enter();
    change(VIDEO_TEACHING, true);
    // ELSEWHERE is missing because the change covers only the own room.
    EXPECT_THAT(holdersOf(CAMERA), ElementsAre(SELF, 20, TRIAL_USER, SUPPORT));
    EXPECT_TRUE(user(20).isVideoOn);

    change(VIDEO_TEACHING, false);
    EXPECT_TRUE(holdersOf(CAMERA).empty());
    EXPECT_FALSE(user(20).isVideoOn);
    // The teacher's camera has to outlast the switching off that has just cleared everybody
    // else's.
    EXPECT_TRUE(user(TEACHER).isVideoOn && user(TEACHER).hasAuthByType(CAMERA));
}

TEST_F(ClassSettings, AWordThatRepeatsTheLoginsVideoTeachingIsNoFlip) {
    // The mode is already on at login, so the same word from the server changes nothing and the
    // video of user 20 stays off.
    classroom.teachingMode = TeachingMode::VIDEO_TEACHING;
    enter();
    change(VIDEO_TEACHING, true);
    EXPECT_FALSE(user(20).isVideoOn);
}

TEST_F(ClassSettings, ChangeAllReachesTheMembersOrAllButTheTeacherSide) {
    enter();
    receive({7, 16}, Payload::hex("00 01 02 01"));
    // The trial user and support are passed over. ELSEWHERE is in the list because everybody may
    // speak in a group room, and for the same reason still holds the right after the second
    // message.
    EXPECT_THAT(holdersOf(SPEAK), ElementsAre(SELF, 20, ELSEWHERE));
    EXPECT_THAT(holdersOf(DRAWING), ElementsAre(SELF, 20));
    EXPECT_TRUE(holdersOf(CAMERA).empty());
    EXPECT_TRUE(user(20).isSpeakOn);

    receive({7, 16}, Payload::hex("01 00 01 07"));
    EXPECT_THAT(holdersOf(SPEAK), ElementsAre(ELSEWHERE));
    EXPECT_FALSE(user(20).isSpeakOn);
    // This time the trial user is reached as well, and only support is left out. Drawing is not
    // affected and keeps the holders it had.
    EXPECT_THAT(holdersOf(CAMERA), ElementsAre(SELF, 20, TRIAL_USER));
    EXPECT_THAT(holdersOf(DRAWING), ElementsAre(SELF, 20));
}

TEST_F(ClassSettings, WithoutAMicrophoneTheLoginWarnsAndGoesOn) {
    boot({.connects = true});
    // The warning comes during the login, so recording has to begin between `boot` and `enter`.
    const auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    enter();
    EXPECT_EQ(alerts.size(), 1U);
    // The message shows that the login carried on after the warning.
    EXPECT_EQ(server.received({7, 14}).size(), 1U);
}

TEST_F(ClassSettings, TheMenuRaisesTheHandAndFollowsTheLeadership) {
    enter();
    // Raises the event that a click on the menu item would cause, so the menu need not be open.
    raise(MenuSpriteEvent{MenuSpriteEvent::ITEM_CLICK, {.id = MenuItemConst::HANDS_UP}, true});
    EXPECT_EQ(server.waitFor({6, 15}).payload, hex("00000001 00000005 01"));

    const auto& menus = record<MenuSpriteUpdateEvent>(MenuSpriteUpdateEvent::UPDATE);
    classroom.regroup({{SELF, 20}});
    sync();
    // Within the group the menu shrinks to the screenshot alone; once the groups are dissolved it
    // has two items again.
    EXPECT_THAT(menus.back().menus, ElementsAre(testing::Field(&MenuVO::id, MenuItemConst::SCREEN_SHOT)));
    classroom.regroup({});
    sync();
    EXPECT_EQ(menus.back().menus.size(), 2U);
}

} // namespace
} // namespace velquo::test
