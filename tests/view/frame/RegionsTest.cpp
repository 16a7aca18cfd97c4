/*
 * Starts the whole client, taps the buttons of its frame and checks where the regions stand and
 * what shows. The tests with a parameter run in both size classes: taps are scaled up from the
 * pixels of class 1, and places are divided back down, so one set of numbers serves both. Column
 * changes slide, so a test either waits for the end or looks in mid-slide on purpose. The last
 * tests send events and read what the client makes of them.
 */
#include "app/VqViewManager.h"
#include "chat/events/ChatOutputEvents.h"
#include "chat/view/VqChatView.h"
#include "chat/view/list/VqChatOutputView.h"
#include "paint/PaintEvents.h"
#include "session/user/UserModelEvents.h"
#include "view/centre/CenterView.h"
#include "view/frame/FrameTest.h"
#include "view/left/LeftGroupView.h"
#include "view/main/Columns.h"
#include "view/main/MainCenterView.h"
#include "view/main/MainFrameEvents.h"
#include "view/main/MainScreen.h"
#include "view/main/RootEvent.h"
#include "view/model/IUIModel.h"
#include "view/top/TopButtonView.h"
#include "view/top/TopView.h"

namespace velquo::test {
namespace {

class Regions : public FrameTest, public testing::WithParamInterface<int> {
protected:
    // The client must be running before the room event is raised, as that event is what fills the
    // left column for room 1.
    void SetUp() override {
        launch({.sizeClass = GetParam()});
        showRoom(1);
    }

    void showRoom(int roomId) {
        UserListEvent list{UserListEvent::UPDATE_LIST};
        list.roomId = roomId;
        raise(list);
    }

    void tapAndWait(QPointF button) {
        tap(scaled(button));
        advance(0.6s);
    }

    /// Where a view stands on the stage, in the pixels of size class 1.
    template <typename View>
    QPointF placeOf() const {
        // In class 2 a view at 2048 on the stage is given as 1024.
        return find<View>()->localToGlobal({}) / GetParam();
    }

    void expectNormalLayout() {
        EXPECT_EQ(placeOf<TopView>(), QPointF(0, 0));
        EXPECT_EQ(placeOf<LeftView>(), QPointF(0, 64));
        EXPECT_EQ(placeOf<CenterView>(), QPointF(180, 64));
        EXPECT_EQ(placeOf<RightView>(), QPointF(1024, 64));
        EXPECT_EQ(find<CenterView>()->uiSize(), scaled(QSize(844, 704)));
        EXPECT_FALSE(find<VqChatMessageBtnView>()->selected());
    }
};
INSTANTIATE_TEST_SUITE_P(SizeClass, Regions, testing::Values(1, 2));

TEST_P(Regions, TheChatColumnAndTheUserListSlideInAndCloseEachOther) {
    expectNormalLayout();
    tap(scaled(CHAT_BUTTON));
    advance(0.2s);
    EXPECT_THAT(placeOf<RightView>().x(), testing::AllOf(testing::Gt(769), testing::Lt(1024)));
    EXPECT_TRUE(find<VqChatMessageBtnView>()->selected());

    // In the middle of its slide the chat column is parked at once, and stays there.
    tapAndWait(USER_LIST_BUTTON);
    EXPECT_EQ(placeOf<UlistView>(), QPointF(0, 64));
    // This is the column's own x and not its place on the stage, which includes the 210 by which
    // the open user list has pushed the main region.
    EXPECT_EQ(find<RightView>()->x(), scaled(1024));
    EXPECT_FALSE(find<VqChatMessageBtnView>()->selected());

    tap(scaled(CHAT_BUTTON));
    // No time has passed since the tap: the main region jumps back at once, and just the chat
    // column slides.
    EXPECT_EQ(placeOf<LeftView>(), QPointF(0, 64));
    advance(0.6s);
    EXPECT_EQ(placeOf<RightView>(), QPointF(769, 64));
    tapAndWait(CHAT_BUTTON);
    expectNormalLayout();
}

TEST_P(Regions, FullScreenGivesTheCentreTheStageAndEndsWithTheChatClosed) {
    tapAndWait(CHAT_BUTTON);
    tapAndWait(FULL_SCREEN_BUTTON);
    EXPECT_EQ(placeOf<TopView>(), QPointF(0, -64));
    EXPECT_EQ(placeOf<LeftView>().x(), -180);
    // The group column moves out as well, although room 1 shows the other one; a change of room in
    // full screen would otherwise bring it into view.
    EXPECT_EQ(placeOf<LeftGroupView>().x(), -180);
    EXPECT_EQ(placeOf<CenterView>(), QPointF(0, 0));
    EXPECT_EQ(find<FaceTimeContainerView>()->uiSize(), stage->size());

    tapAndWait(FULL_SCREEN_BUTTON);
    expectNormalLayout();
    EXPECT_EQ(placeOf<LeftGroupView>().x(), 0);
}

TEST_P(Regions, AGroupRoomHasItsOwnColumnAndClosesTheUserList) {
    tapAndWait(USER_LIST_BUTTON);
    showRoom(2);
    advance(0.6s);
    EXPECT_FALSE(find<LeftView>()->visible());
    EXPECT_TRUE(find<LeftGroupView>()->visible());
    // With the user list still open the column would stand at 210, so x 0 shows that the change of
    // room has closed it.
    EXPECT_EQ(placeOf<LeftGroupView>(), QPointF(0, 64));

    showRoom(1);
    EXPECT_TRUE(find<LeftView>()->visible());
    EXPECT_FALSE(find<LeftGroupView>()->visible());
}

TEST_P(Regions, AfterALogoutInFullScreenTheNextClassLooksLikeTheFirst) {
    advance(2s);
    const QImage first = picture();
    // A shared pointer here would itself keep the old screen alive, and the check after the logout
    // would fail.
    const std::weak_ptr oldScreen = find<MainCenterView>();
    tapAndWait(FULL_SCREEN_BUTTON);
    model<IUIModel>().videoUserListOpened = true;
    model<IUIModel>().setFileScale(3, 2);

    logOut();
    EXPECT_TRUE(oldScreen.expired());
    logInAgain();
    showRoom(1);
    advance(2s);
    EXPECT_EQ(maxDifference(picture(), first), 0);
    EXPECT_FALSE(model<IUIModel>().videoUserListOpened);
    EXPECT_EQ(model<IUIModel>().getFileScale(3), std::nullopt);
    // The tap has to enter full screen. Had the old state survived the logout, it would leave it
    // instead.
    tapAndWait(FULL_SCREEN_BUTTON);
    EXPECT_EQ(placeOf<TopView>(), QPointF(0, -64));
}

TEST_P(Regions, TheBadgeShowsUpTo99AndATapClearsIt) {
    const auto button = find<VqChatMessageBtnView>();
    const auto& reportUnread = VqViewManager::chatView.lock()->chatOutView()->unreadFunc;
    // The last count stays on the badge as "99", so the tap below has something to clear.
    for (const auto& [count, shown] : {std::pair{7, "7"}, {0, ""}, {140, "99"}}) {
        reportUnread(count);
        EXPECT_EQ(shownTexts(*button).join(""), shown);
    }
    savePicture(QString("badge-%1").arg(GetParam()));
    tapAndWait(CHAT_BUTTON);
    EXPECT_TRUE(shownTexts(*button).isEmpty());
    EXPECT_EQ(placeOf<RightView>().x(), 769);
}

using MainFrame = FrameTest;

TEST_F(MainFrame, TheDrawingToggleHidesAndShowsTheDrawings) {
    launch();
    const auto& toggles = record<PaintEvent>(PaintEvent::PAINT_OPEN_OR_CLOSE);
    tap(DRAWINGS_BUTTON);
    find<TopButtonView>()->setPaintBtn(false);
    // While the button is switched off, a tap sends nothing and does not flip the state either:
    // the two events recorded are false, then true.
    tap(DRAWINGS_BUTTON);
    find<TopButtonView>()->setPaintBtn(true);
    tap(DRAWINGS_BUTTON);
    ASSERT_EQ(toggles.size(), 2U);
    EXPECT_FALSE(std::get<bool>(toggles[0].data));
    EXPECT_TRUE(std::get<bool>(toggles[1].data));
}

TEST_F(MainFrame, KeysOfTheWholeScreenReachTheirCommands) {
    launch();
    const auto& cancels = record(PaintEvent::PAINT_BRUSH_SELECT_CANCEL);
    for (const auto* key : {KeyboardType::TAB, KeyboardType::ESC, KeyboardType::DELETE})
        raise(RootEvent{RootEvent::KEYBOARD_UP, key});
    EXPECT_TRUE(model<IUIModel>().hideOrShow());
    EXPECT_EQ(cancels.size(), 1U);
}

TEST_F(MainFrame, TheBackLayerBlacksOutAllButARectangle) {
    launch();
    const auto layer = VqViewManager::mainBack.lock();
    // The rectangle reaches far beyond the stage. Its left edge is at 300, so 299 is black and 301
    // is open; an empty rectangle removes the black altogether.
    layer->updateBack(QRectF(300, 200, 2000, 100));
    EXPECT_TRUE(layer->hitTestPoint({299, 250}));
    EXPECT_FALSE(layer->hitTestPoint({301, 250}));
    layer->updateBack({});
    EXPECT_FALSE(layer->hitTestPoint({299, 250}));
}

} // namespace
} // namespace velquo::test
