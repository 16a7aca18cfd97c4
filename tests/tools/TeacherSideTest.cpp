// The requests that only a teacher's controls raise. A pad has no such controls, so the tests raise the events.

#include "ToolsTest.h"
#include "events/packer/PackSystemToServerEvents.h"
#include "support/LogCapture.h"
#include "tools/countdown/CountDownEvents.h"
#include "tools/countdown/CountDownIngModel.h"
#include "tools/hands/HandUpListPanel.h"
#include "tools/hands/HandUpListPanelEvent.h"
#include "tools/rollcall/IRollCallModel.h"
#include "tools/rollcall/RollCallEvents.h"
#include "tools/setting/GlobalSettingPopupEvent.h"
#include "tools/vote/VoteEvents.h"
#include "view/menu/MenuEvents.h"

namespace velquo::test {
namespace {

using enum UserAuthType;
using testing::AnyOf;
using testing::ElementsAre;

// Seats five users before the teacher enters: 20 and 21 may speak but are silent, 22 and 23 are
// speaking, and 24 is a trial user without SPEAK. The roll call test depends on this split.
class TeacherSide : public ClassroomTest {
protected:
    void SetUp() override {
        for (const int id : {20, 21})
            classroom.join({.id = id, .rights = bits(SPEAK)});
        for (const int id : {22, 23})
            classroom.join({.id = id, .rights = bits(SPEAK, DRAWING), .isSpeaking = true});
        classroom.join({.id = 24, .role = UserRoleType::TRIAL, .rights = bits(CAMERA)});
        enter({.role = UserRoleType::TEACHER});
        // Entering sends messages of its own; dropping them lets sent() and waitFor() see what the
        // test's own events caused.
        server.forgetReceived();
    }

    void click(MenuItemConst item) { raise(MenuSpriteEvent{MenuSpriteEvent::ITEM_CLICK, {.id = item}}); }

    // Reads the next 7/7 message: the bytes 01 01, an i32 count, then that many i32 ids. The
    // vector is sized from the count first, so generate() reads exactly the ids announced, in the
    // order sent.
    std::vector<int> drawn() {
        auto in = server.waitFor({7, 7}).reader();
        EXPECT_EQ(in.take(2), hex("01 01"));
        std::vector<int> ids(in.i32());
        std::ranges::generate(ids, [&] { return in.i32(); });
        return ids;
    }
};

TEST_F(TeacherSide, SettingsPopup) {
    const LogCapture log;
    const auto& shown = record<GlobalSettingPopupEvent>(GlobalSettingPopupEvent::UPDATE);
    click(MenuItemConst::SETTING);
    GlobalSettingVO popup = shown.at(0).vo;
    EXPECT_EQ(concat(popup.voiceState, popup.videoState, popup.paintState), "102");

    popup.isWZ = false;
    popup.isTM = true;
    raise(GlobalSettingPopupEvent{GlobalSettingPopupEvent::CHAT_BTN_CLICK, popup});
    raise(GlobalSettingPopupEvent{GlobalSettingPopupEvent::BARRAGE_CLICK, popup});
    // Both expectations start from this one word. The first click clears the bit worth 64; the
    // second sets the bit worth 32 and still has 64 in it, so a click sends its own change without
    // the one before.
    const int word = classroom.setting | bits(GlobalSettingConst::AUDIO_TEACHING);
    EXPECT_EQ(server.waitFor({7, 1}).reader().i32(), word - 64);
    EXPECT_EQ(server.waitFor({7, 1}).reader().i32(), word + 32);
    EXPECT_TRUE(log.contains("SeSystemSyncSettingCommand :") && !log.contains("SeSystemSyncTabCommand"));

    raise(GlobalSettingPopupEvent{GlobalSettingPopupEvent::AUDIO_BTN_CLICK, popup});
    raise(GlobalSettingPopupEvent{GlobalSettingPopupEvent::CAMERA_BTN_CLICK, popup});
    EXPECT_EQ(server.waitFor({7, 16}).payload, hex("00 01 02 02"));
    EXPECT_EQ(server.waitFor({7, 16}).payload, hex("00 02 00 02"));
}

TEST_F(TeacherSide, Countdown) {
    using enum SystemConst;
    raise(CountDownViewEvent{CountDownViewEvent::START_COUNT, CountConfConst::FORWARD_IN_CLASSROOM, COUNTDOWN_START, 60,
                             true});
    for (const SystemConst control :
         {COUNTDOWN_PAUSE, COUNTDOWN_CONTINUE, COUNTDOWN_RESTART, COUNTDOWN_START, COUNTDOWN_CLOSE})
        raise(CountIngViewEvent{CountIngViewEvent::STOP_AND_PLAYER, control, 9});
    // The first payload belongs to START_COUNT above, the others to the controls in their order.
    // Pause, continue and close send the 9 they were given, while restart and start go back to the
    // full 60, or 0000003c. Restart and close share the last byte 03.
    for (const char* state : {"0000003c 0000003c 02 01", "00000009 0000003c 02 02", "00000009 0000003c 02 01",
                              "0000003c 0000003c 02 03", "0000003c 0000003c 02 01", "00000009 0000003c 02 03"})
        EXPECT_EQ(server.waitFor({7, 3}).payload, hex(state));

    raise(CountDownViewEvent{CountDownViewEvent::START_COUNT, CountConfConst::FORWARD_IN_CLASSROOM_EXCEPT_SENDER,
                             COUNTDOWN_START, 5});
    // With the sender excepted, the third field is 04 instead of 02 and the message lists SELF
    // alone.
    const Message forSelf = server.waitFor({7, 3});
    EXPECT_EQ(forSelf.payload, hex("00000005 0000003c 04 01"));
    EXPECT_THAT(forSelf.listedUsers, ElementsAre(SELF));

    logOut();
    EXPECT_EQ(model<ICountDownIngModel>().myStartTime, 0);
}

TEST_F(TeacherSide, VoteAndScreenShare) {
    TheVoteViewEvent start{TheVoteViewEvent::START_THE_VOTE};
    start.question = {.voteType = 1, .size = 3, .second = 30, .description = "?"};
    raise(start);
    raise(TheVoteViewEvent{TheVoteViewEvent::STOP_VOTE});
    raise(TheVoteViewEvent{TheVoteViewEvent::END_VOTE});
    raise(PackSystemToServerEvent{PackSystemToServerEvent::SYNC_SCREEN_SHARE_ON, PackSystemCmd_11{}});
    raise(PackSystemToServerGetVoiceSettingEvent{PackSystemToServerGetVoiceSettingEvent::GET_VOICE_SETTING, 20});
    // Waits until the five commands have arrived; they must then stand in the order in which the
    // events were raised.
    sync();
    EXPECT_EQ(sent(), "7/4 7/18 7/6 7/11 7/13");
    // Type 1, size 3, 30 seconds as 0000001e, then the text as its length 0001 and the byte 3f for
    // "?".
    EXPECT_EQ(server.waitFor({7, 4}).payload, hex("01 03 0000001e 0001 3f"));
}

TEST_F(TeacherSide, RollCallPrefersThoseWhoAreNotSpeaking) {
    const auto& shows = record<RollCallEvent>(RollCallEvent::PLAY);
    model<IRollCallModel>().setRandomNum(3);
    // The menu item draws from users whose canRandom is set, and nobody has it until user 20 gets
    // it below.
    click(MenuItemConst::RANDOM);
    EXPECT_TRUE(shows.empty()) << "nobody may be drawn by the quick roll call";

    model<IRollCallModel>().setRandomNum(3);
    raise(RollCallPopupEvent{RollCallPopupEvent::PLAY_RANDOM_NUM, 1});
    const std::vector<int> three = drawn();
    // Both silent users come first, in either order; one of the two speaking users fills the third
    // place.
    EXPECT_THAT(three, AnyOf(ElementsAre(20, 21, AnyOf(22, 23)), ElementsAre(21, 20, AnyOf(22, 23))));
    EXPECT_EQ(shows.at(0).selectUserIds, three);

    model<IRollCallModel>().setRandomNum(9);
    raise(RollCallPopupEvent{RollCallPopupEvent::PLAY_RANDOM_NUM, 1});
    // Nine are asked for but four qualify, as 24 is left out. The silent pair may come in either
    // order, the speaking pair follows as 22, 23.
    EXPECT_THAT(drawn(), ElementsAre(AnyOf(20, 21), AnyOf(20, 21), 22, 23));

    user(20).canRandom = UserConstants::CAN_RANDOM;
    click(MenuItemConst::RANDOM);
    EXPECT_EQ(drawn().size(), 1U);
}

TEST_F(TeacherSide, TheHandListGoesWithTheLastHand) {
    classroom.setHand(20, true);
    classroom.setHand(21, true);
    sync();
    HandUpListPanelEvent show{HandUpListPanelEvent::SHOW_HAND_LIST};
    show.roomId = 1;
    // The list is read once, for opening the panel; the later changes reach it through the
    // server's hand messages.
    show.list = model<IUserModel>().getHandsupUserVos(1);
    raise(show);

    classroom.setHand(20, false);
    sync();
    // One hand is still up here, so the panel has to stay until the second one goes down.
    EXPECT_TRUE(find<HandUpListPanel>());
    classroom.setHand(21, false);
    sync();
    EXPECT_FALSE(find<HandUpListPanel>());
}

} // namespace
} // namespace velquo::test
