/*
 * Runs the top bar's tabs, group switcher, title and contact button, mostly against a simulated
 * classroom server. A test changes the classroom or touches the bar, calls sync to let the
 * messages through, and then compares what shows with the models and with the server's own record.
 * Tabs and rooms thus follow what the server sends back, while the highlight and the open list
 * react at once. The last tests need no classroom and set the models directly.
 */
#include "app/config/ClientConfig.h"
#include "paint/view/PaintContainerView.h"
#include "service/socket/ISocketService.h"
#include "session/meeting/TopStatusVO.h"
#include "session/room/IRoomModel.h"
#include "session/setting/ISystemModel.h"
#include "support/LogCapture.h"
#include "view/centre/CenterView.h"
#include "view/contact/ContactCommands.h"
#include "view/frame/FrameTest.h"
#include "view/top/status/VqTopStatusView.h"
#include "view/top/tabs/TopTab.h"
#include "view/top/tabs/TopTabCommands.h"

namespace velquo::test {
namespace {

using enum TopTabType;
constexpr MessageId SWITCH_TAB{7, 9};

class Tabs : public LiveFrameTest {
protected:
    // Gives the first selected tab, or nothing when the room is on a tab that the strip lacks.
    std::optional<TopTabType> highlighted() const {
        for (const auto& item : findAll<TopTabItem>()) {
            if (item->selected())
                return item->id();
        }
        return std::nullopt;
    }

    bool showsWhiteboard() const { return isShown(*find<PaintContainerView>()); }
};

TEST_F(Tabs, ATeachersPressGoesToTheRoomAndTheCentreWaitsForTheEcho) {
    enter({.role = UserRoleType::TEACHER});
    EXPECT_EQ(shownTexts(*find<TopTab>()), QStringList({"文档", "影音", "黑板"}));
    EXPECT_EQ(highlighted(), TAB_DOCUMENT);

    // The highlight changes on the press itself. The centre must still be unchanged here, before
    // the server's answer is let in by sync.
    stage->pointer().press(centreOf(*findAll<TopTabItem>()[2]));
    EXPECT_EQ(highlighted(), TAB_BLACKBOARD);
    EXPECT_FALSE(showsWhiteboard());

    EXPECT_EQ(server.waitFor(SWITCH_TAB).reader().i8(), 2);
    sync();
    EXPECT_TRUE(showsWhiteboard());
}

TEST_F(Tabs, AMemberCannotSwitchButFollowsAndDropsWhatIsNoTab) {
    // The tab is set before entering, so it arrives with the room and not as a switch.
    classroom.rooms[1].tab = TAB_BLACKBOARD;
    enter();
    EXPECT_TRUE(showsWhiteboard());
    tapText("文档");
    sync();
    EXPECT_FALSE(sent().contains("7/9"));
    EXPECT_EQ(highlighted(), TAB_BLACKBOARD);

    classroom.switchTab(TAB_BLACKBOARD);
    const LogCapture log;
    // A tab of 4 is refused with a log line and the room keeps its old one, whereas 3 below is
    // accepted although the strip has no item for it: the whiteboard goes and no tab is
    // highlighted.
    receive(SWITCH_TAB, Payload{}.i8(4));
    EXPECT_TRUE(log.contains("select tab error!"));
    EXPECT_EQ(model<IRoomModel>().getRoomById(1)->focusNavigationTab, TAB_BLACKBOARD);
    EXPECT_TRUE(showsWhiteboard());

    // The centre follows the room also to a tab that the strip does not offer.
    receive(SWITCH_TAB, Payload{}.i8(3));
    EXPECT_FALSE(showsWhiteboard());
    EXPECT_EQ(highlighted(), std::nullopt);
    EXPECT_EQ(pixel({600, 400}), 0xDC8D27U);

    model<IRoomModel>().initRooms({});
    runCommand<TopTabUpdate4PadCommand>();
    EXPECT_EQ(pixel({600, 400}), 0xDC8D27U) << "without an own room the view stays";
}

TEST_F(Tabs, ATabThatComesWithTheRoomAndIsNoTabIsLoggedOnceAndDropped) {
    classroom.rooms[1].tab = TopTabType{7};
    const LogCapture log;
    enter();
    EXPECT_EQ(log.lines().filter("select tab error! 7").size(), 1);
    EXPECT_EQ(model<IRoomModel>().getRoomById(1)->focusNavigationTab, TAB_DOCUMENT);
    EXPECT_EQ(highlighted(), TAB_DOCUMENT);

    // The unknown 7 was replaced by the document tab in the room itself, so a second update finds
    // nothing to complain about.
    runCommand<TopTabUpdate4PadCommand>();
    EXPECT_EQ(log.lines().filter("select tab error!").size(), 1);
}

class GroupSwitcher : public LiveFrameTest {
protected:
    void enterDiscussion(const Launch& options = {}) {
        enter(options);
        startAGroupDiscussion();
    }

    void tapTitle() {
        tap(find<VqTopGroupTitileView>());
        advance(0.1s);
    }

    // An empty list stands for a closed switcher, since just the texts that show are read.
    QStringList offeredRooms() const { return shownTexts(*find<VqTopGroupListView>()); }
};

TEST_F(GroupSwitcher, ListsTheOtherRoomsAndMovesToThePickedOne) {
    enterDiscussion();
    EXPECT_EQ(shownTexts(*find<VqTopStatusView>()), QStringList({"当前分组", "第1组"}));
    EXPECT_EQ(shownTexts(*find<TopTab>()), QStringList({"文档", "黑板"}));

    tapTitle();
    advance(1s);
    savePicture("group-switcher");
    // The user's own room, 第1组, is not offered. The order is left open here; another test checks
    // it.
    EXPECT_THAT(offeredRooms(), testing::UnorderedElementsAre("主教室", "第2组", "第3组"));
    tap(QPointF{600, 400});
    EXPECT_TRUE(offeredRooms().isEmpty());
    tapTitle();
    tapTitle();
    EXPECT_TRUE(offeredRooms().isEmpty());

    tapTitle();
    tapText("第3组");
    sync();
    // The main room has id 1 and the groups follow, so the third group is room 4. The client and
    // the server must agree on it.
    EXPECT_EQ(self()->roomId(), 4);
    EXPECT_EQ(classroom.users.at(SELF).roomId, 4);
    EXPECT_EQ(shownTexts(*find<VqTopStatusView>()), QStringList({"当前分组", "第3组"}));
}

TEST_F(GroupSwitcher, APickWhileTheClassIsOutOfReachLeavesTheRoomAsItIs) {
    enterDiscussion();
    server.stop();
    // The stop reaches the client with a delay; without this wait the pick could still go out over
    // a live connection.
    ASSERT_TRUE(waitUntil([&] { return !model<ISocketService>().connected(); }));
    tapTitle();
    tapText("第3组");
    EXPECT_TRUE(offeredRooms().isEmpty());
    EXPECT_TRUE(model<ISystemModel>().loginSuccessed());
}

TEST_F(GroupSwitcher, KeepsTheMainRoomFirstWhenRoomsComeAndGo) {
    // Latin names sort before the main room's shown name, so only the room's id can keep it first.
    classroom.groupName = "Group %1";
    enterDiscussion();
    // The second tap closes the list again, so that the next call opens it and does not shut it.
    const auto listedAfter = [&](const std::function<void()>& change) {
        change();
        sync();
        tapTitle();
        const QStringList rooms = offeredRooms();
        tapTitle();
        return rooms;
    };
    EXPECT_EQ(listedAfter([] {}), QStringList({"主教室", "Group 2", "Group 3"}));
    EXPECT_EQ(listedAfter([&] { classroom.addRoom({.id = 5, .name = "Group 4"}); }),
              QStringList({"主教室", "Group 2", "Group 3", "Group 4"}));
    // Room 3 is "Group 2", as the ids run one ahead of the group numbers. "Group 1" is the user's
    // own room and so is missing from all three lists.
    EXPECT_EQ(listedAfter([&] { classroom.deleteRoom(3); }), QStringList({"主教室", "Group 3", "Group 4"}));
}

TEST_F(GroupSwitcher, ClosesAndStaysClosedWhenMembersMayNotChangeRooms) {
    enterDiscussion();
    tapTitle();
    classroom.changeSetting(GlobalSettingConst::MEMBER_CHANGE_CLASSROOM, false);
    sync();
    EXPECT_TRUE(offeredRooms().isEmpty());
    tapTitle();
    EXPECT_TRUE(offeredRooms().isEmpty());
}

using TopBar = FrameTest;

TEST_F(TopBar, TheMainRoomLeadsTheListAndTheOthersFollowByName) {
    launch();
    model<IRoomModel>().initRooms(
        {{.roomId = 1, .roomName = "大教室"}, {.roomId = 2, .roomName = "B"}, {.roomId = 3, .roomName = "a"}});
    find<VqTopGroupListView>()->show();
    // Room 1 shows under a fixed name instead of its own. "a" comes before "B", which a plain
    // comparison of character codes would turn round.
    EXPECT_EQ(shownTexts(*find<VqTopGroupListView>()), QStringList({"主教室", "a", "B"}));
}

TEST_F(TopBar, ALongTitleIsCutAtWholeCharactersBeforeTheTabs) {
    launch();
    const auto status = find<VqTopStatusView>();
    // Each rocket takes two UTF-16 units in a QString, so a cut by units could split one in half;
    // the text must end in a whole one before the dots.
    status->setStutsData({.status = SessionMode::SESSION_ON, .label = QString("🚀").repeated(40)});
    const QString shown = shownTexts(*status).join("");
    EXPECT_TRUE(shown.startsWith("🚀") && shown.endsWith("🚀..")) << qPrintable(shown);
    EXPECT_LE(find<VqTopIconView>()->boundsIn(*stage).right(), find<TopTab>()->x());
}

TEST_F(TopBar, OnlyTheMessengerContactOpensTheBrowser) {
    // The id must be set before the command runs, as the command reads it to build the update that
    // is returned here.
    const auto contactOf = [&](int id) {
        const auto& updates = record<TopContactEvent>(TopContactEvent::UPDATE);
        ClientConfig::contact = id;
        runCommand<TopContectUpdateCommand>();
        return updates.at(0).vo;
    };
    launch();
    EXPECT_FALSE(contactOf(112));
    for (const int id : {112, 1, 2})
        raise(TopContactEvent{TopContactEvent::CLICK, contactOf(id)});
    EXPECT_THAT(system.browsed, testing::ElementsAre("https://support.example.org/chat"));
}

} // namespace
} // namespace velquo::test
