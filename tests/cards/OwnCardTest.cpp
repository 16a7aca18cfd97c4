/*
 * Drives the user's own card with taps, drags and raised events, and checks what it reports, what
 * it shows and where it stands. OwnCardTest::start launches the main room, keeps the own user and
 * both switches, and begins three recordings; refresh then raises an UPDATE with a status for each
 * switch. Reports gather in the recordings while a test moves the clock with advance, so the
 * expectations depend on the order of taps, waits and refreshes. Tests that need nothing but the
 * room call launchIntoMainRoom directly, which leaves the fixture's pointers null.
 */
#include "CardsTest.h"
#include "app/config/LanguageUtil.h"
#include "platform/base/Concat.h"
#include "session/profile/PhotoEvents.h"
#include "view/main/MainFrameEvents.h"
#include "view/menu/MenuEvents.h"
#include "view/mview/VqUserMarkView.h"
#include "view/mview/cards/VqUserSelfView.h"
#include "view/mview/parts/HeadPictures.h"
#include "view/mview/parts/LevelMeters.h"
#include "view/mview/parts/TipViews.h"
#include "view/mview/switches/ButtonUserAudioView.h"
#include "view/mview/switches/ButtonUserVideoView.h"

#include <QPainter>

namespace velquo::test {
namespace {

using enum AuthButtonStatus;
using testing::ElementsAre;

class OwnCardTest : public CardsTest {
protected:
    // Has to run before refresh and hand, which use the members it sets. Its closing refresh puts
    // both switches on HIDE, so the tests that call it begin from the same status.
    void start(const Launch& options = {}) {
        launchIntoMainRoom(options);
        self = user(options.userId, options.nickName, options.role);
        microphone = find<ButtonUserAudioView>();
        camera = find<ButtonUserVideoView>();
        for (const EventType type : {OneselfSpEvent::SETSOUND, OneselfSpEvent::SETVIDEO, MenuSpriteEvent::ITEM_CLICK})
            swallow(type);
        sounds = &record<OneselfSpEvent>(OneselfSpEvent::SETSOUND);
        videos = &record<OneselfSpEvent>(OneselfSpEvent::SETVIDEO);
        menuClicks = &record<MenuSpriteEvent>(MenuSpriteEvent::ITEM_CLICK);
        refresh(HIDE, HIDE);
    }

    void refresh(AuthButtonStatus cameraStatus, AuthButtonStatus audioStatus) const {
        OneselfSpEvent event{OneselfSpEvent::UPDATE};
        event.uservo = self;
        event.cameraBtnStatus = cameraStatus;
        event.audioBtnStatus = audioStatus;
        raise(event);
    }

    /// What the hand has reported, as in "up down".
    QString hand() const {
        QStringList reports;
        // An unexpected menu item adds "?" rather than being passed over, so it spoils any
        // comparison with "up down". Nothing clears the recording, so the text covers the whole
        // test so far.
        for (const MenuSpriteEvent& click : *menuClicks)
            reports << (click.menu.id != MenuItemConst::HANDS_UP ? "?" : click.open ? "up" : "down");
        return reports.join(' ');
    }

    std::shared_ptr<UserVO> self;
    std::shared_ptr<ButtonUserAudioView> microphone;
    std::shared_ptr<ButtonUserVideoView> camera;
    // The recordings are not owned here; the pointers are null until start has run.
    std::deque<OneselfSpEvent>* sounds = nullptr;
    std::deque<OneselfSpEvent>* videos = nullptr;
    std::deque<MenuSpriteEvent>* menuClicks = nullptr;
};

TEST_F(OwnCardTest, OnlyATapReportsASwitchAndOnlyOnceTheKnobRests) {
    start({.role = UserRoleType::VIP_GUEST});
    refresh(OPENED, CLOSED);
    advance(1s);
    // The same status arrives twice, with time to settle after each, to show that a refresh moves
    // the switches without being reported as if the user had done it.
    refresh(OPENED, CLOSED);
    advance(1s);
    EXPECT_TRUE(camera->selected() && videos->empty() && sounds->empty());
    EXPECT_FALSE(isShown(*canvas().selfView()->soundPlaySp()));

    tap(camera);
    tap(microphone);
    // The two waits bracket the delay of a report: nothing after 250 ms, both reports after 500
    // ms.
    advance(250ms);
    EXPECT_TRUE(videos->empty() && sounds->empty());
    advance(250ms);
    // The sum alone would also accept two reports from one switch, but at(0) below throws if
    // either recording is empty.
    ASSERT_EQ(videos->size() + sounds->size(), 2U);
    // Each report carries the new state: the camera was OPENED and so turns off, the microphone
    // was CLOSED and so turns on.
    EXPECT_FALSE(videos->at(0).isOpenVideo);
    EXPECT_TRUE(sounds->at(0).isOpenSound);
    EXPECT_TRUE(isShown(*canvas().selfView()->soundPlaySp()));
    EXPECT_EQ(microphone->caption(), LanguageUtil::getText(602));
}

TEST_F(OwnCardTest, OtherRolesCannotWorkTheSwitches) {
    start({.role = UserRoleType::AUDITOR});
    // Tapped once in the HIDE status left by start and again below under CLOSED, since an auditor
    // must get no report in either.
    tap(microphone);
    advance(1s);
    refresh(CLOSED, CLOSED);
    tap(microphone);
    tap(camera);
    advance(1s);
    EXPECT_TRUE(hand().isEmpty() && sounds->empty() && videos->empty());
}

struct HandUpTest : OwnCardTest, testing::WithParamInterface<int> {};

TEST_P(HandUpTest, LastsSixtySeconds) {
    start({.sizeClass = GetParam()});
    tap(microphone);
    advance(500ms);
    // The clock moves in 1 ms steps until the report appears, so the sixty seconds are measured
    // from the report and not from the tap. From there 59.9 s leaves the hand up, and 0.2 s more,
    // 60.1 s in all, brings it down.
    ASSERT_TRUE(waitUntil([&] {
        advance(1ms);
        return hand() == "up";
    }));
    EXPECT_EQ(microphone->caption(), LanguageUtil::getText(603));
    advance(59.9s);
    EXPECT_EQ(hand(), "up");
    advance(0.2s);
    EXPECT_EQ(hand(), "up down");
    EXPECT_EQ(microphone->caption(), LanguageUtil::getText(600));
}

INSTANTIATE_TEST_SUITE_P(, HandUpTest, testing::Values(1, 2));

TEST_F(OwnCardTest, ASecondTapOrARefreshLowersTheHandOnce) {
    start();
    tap(microphone);
    advance(59.9s);
    tap(microphone);
    // Runs past the moment when the first hand-up would have ended by itself; a timer still alive
    // after the second tap would add another "down".
    advance(5s);
    EXPECT_EQ(hand(), "up down");

    tap(microphone);
    advance(5s);
    refresh(HIDE, HIDE);
    // Longer than the sixty seconds a hand lasts, so a timer that survived the refresh would show
    // up as an extra report.
    advance(70s);
    EXPECT_EQ(hand(), "up down up down");
}

TEST_F(OwnCardTest, TheRightToSpeakEndsAHandUpAtAnyStageWithoutAMessage) {
    start();
    // The first delay ends before the hand is reported, the second after it. The expected texts
    // build up over both rounds: the first adds nothing, so the second reads just "up", with no
    // "down" after it.
    const std::pair<Seconds, QString> cases[]{{0.2s, ""}, {5s, "up"}};
    for (const auto& [delay, reports] : cases) {
        // Takes back the OPENED status that the previous round ended with.
        refresh(HIDE, HIDE);
        advance(1s);
        tap(microphone);
        advance(delay);
        refresh(HIDE, OPENED);
        advance(70s);
        EXPECT_EQ(hand(), reports);
        EXPECT_TRUE(microphone->enabled() && microphone->selected());
        EXPECT_EQ(microphone->caption(), LanguageUtil::getText(602));
    }
}

TEST_F(OwnCardTest, TipsShowTheWholeNameOrTheMissingRightForTwoSeconds) {
    start({.nickName = "Wolfgang Amadeus Mozart"});
    const auto name = shownIn<VqLabel>(*canvas().selfView()).front();
    EXPECT_TRUE(name->text().startsWith("Wolf") && name->text().endsWith(".."));
    tap(name);
    EXPECT_EQ(find<VQUserTipsView>()->text(), "Wolfgang Amadeus Mozart");
    advance(2.1s);
    EXPECT_FALSE(find<VQUserTipsView>());

    tap(camera);
    advance(1.5s);
    // The second tap comes 1.5 s after the first, and the check another 1.5 s later. The first
    // tip's two seconds are over by then, so the tip still stands only because the second tap gave
    // it fresh time. Exactly one text may be shown, so tips must not pile up.
    tap(camera);
    advance(1.5s);
    EXPECT_THAT(shownTexts(*find<VQUserTipsView>()), ElementsAre(LanguageUtil::getText(583)));
    logOut();
    EXPECT_FALSE(find<VQUserTipsView>());
}

TEST_F(OwnCardTest, SlidesOffTheStudentsCardAndCanThenBeDraggedByItsGround) {
    start();
    const auto card = canvas().selfView();
    const double top = card->y();
    const auto dragBy = [&](QPointF grip, double distance) {
        const QPointF from = card->localToGlobal(grip);
        drag(from, from + QPointF(0, distance), 20);
        advance(1s);
    };

    raise(StudentSpEvent{StudentSpEvent::SET_USER, user(20, "Ann")});
    advance(1s);
    const double bottom = card->y();
    EXPECT_EQ(bottom - top, 178);
    // Before SHOW_VIDEO_STUDENT the card cannot be dragged, even by a grip that works later.
    dragBy({10, 50}, -170);
    EXPECT_EQ(card->y(), bottom);

    raise(LeftViewEvent{LeftViewEvent::SHOW_VIDEO_STUDENT});
    // The distance would be enough, but this grip is not on the card's ground.
    dragBy({90, 200}, -170);
    EXPECT_EQ(card->y(), bottom);
    // The way is 178 long, so 89 is exactly half of it and the card falls back; 90 passes the
    // middle and the card goes on to the top.
    dragBy({10, 50}, -89);
    EXPECT_EQ(card->y(), bottom);
    dragBy({10, 50}, -90);
    EXPECT_EQ(card->y(), top);

    raise(LeftViewEvent{LeftViewEvent::SHOW_VIDEO_STUDENT});
    advance(250ms);
    // After 250 ms the card is halfway, near top + 89. The opposite event then turns it round in
    // mid-slide, and it is back at the top within another 250 ms.
    EXPECT_NEAR(card->y(), (top + bottom) / 2, 0.1);
    raise(LeftViewEvent{LeftViewEvent::HIDE_VIDEO_STUDENT});
    advance(250ms);
    EXPECT_EQ(card->y(), top);
}

TEST_F(OwnCardTest, MarksCountFromOneInEachClassAndTrialAttendeesMakeNone) {
    launchIntoMainRoom();
    std::vector<int> marks;
    const auto tapMark = [&] {
        const auto button = find<VqUserMarkView>();
        EXPECT_TRUE(button->onClickFun);
        // Replaces the handler after checking that one was set. It is put on the button found at
        // each tap, as the loop below logs out and in again between taps.
        button->onClickFun = [&](int mark) { marks.push_back(mark); };
        tap(button->localToGlobal({18, 45}));
    };
    tapMark();
    advance(1s);
    tapMark();
    EXPECT_TRUE(find<VqUserMarkTipsView>()->text().startsWith("#2#"));
    advance(1.1s);
    EXPECT_FALSE(isShown(*find<VqUserMarkTipsView>()));

    for (const UserRoleType role : {UserRoleType::TRIAL, UserRoleType::MEMBER}) {
        logOut();
        logInAgain({.role = role});
        sendList(1, {});
        tapMark();
    }
    // The first class gives 1 and 2, the trial login adds nothing, and the member's login starts
    // again at 1.
    EXPECT_THAT(marks, ElementsAre(1, 2, 1));
}

struct MarkTipTest : OwnCardTest, testing::WithParamInterface<int> {};

TEST_P(MarkTipTest, StandsOnTheButtonAndReachesFurtherBelowItsTextAtTheLargeSize) {
    launchIntoMainRoom({.sizeClass = GetParam()});
    const auto button = find<VqUserMarkView>();
    button->onClickFun = [](int) {};
    // The grip grows with the size class: {18, 45} at size 1, {36, 90} at size 2.
    tap(button->localToGlobal(QPointF{18, 45} * GetParam()));
    const auto tip = find<VqUserMarkTipsView>();
    const auto text = findAllIn<VqLabel>(*tip).front();
    savePicture(concat("mark-tip-", GetParam()));
    EXPECT_EQ(tip->uiWidth(), text->uiWidth() + 2 * text->x());
    // With the text at y, size 1 leaves y above and y below; size 2 leaves y above and three times
    // y below.
    EXPECT_EQ(tip->uiHeight(), text->uiHeight() + (GetParam() == 1 ? 2 : 4) * text->y());
    EXPECT_EQ(tip->y(), -tip->uiHeight());
}

INSTANTIATE_TEST_SUITE_P(, MarkTipTest, testing::Values(1, 2));

TEST_F(OwnCardTest, TheSettingsButtonAsksForTheVoiceSettings) {
    launchIntoMainRoom();
    const auto& requests = record(OneselfSpEvent::SETSETING);
    tap(find<VqUserSettingView>());
    EXPECT_EQ(requests.size(), 1U);
}

TEST_F(OwnCardTest, TheHeadIsFrostedBelowWhileTheStudentMaySpeakAndStaysSoAsTheMeterMoves) {
    start();
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::white);
    // The temporary painter ends with this statement, so it no longer holds the image when the
    // event takes it.
    QPainter{&photo}.fillRect(0, 0, 150, 200, QColor{0xFF000000 | PHOTO_COLOUR});
    raise(HeadIconEvent{HeadIconEvent::UPDATE_PHOTO, self->userId, photo});
    refresh(HIDE, OPENED);
    advance(1s);
    const auto head = shownIn<RoundHead>(*find<VqUserSelfView>()).front();
    const auto at = [&](double x, double y) {
        return pixel(head->localToGlobal({head->width() * x, head->height() * y}));
    };
    const auto isFrostedBelow = [&] {
        // The edge between the halves is sharp above the frost and soft in it.
        return at(0.3, 0.85) == PHOTO_COLOUR && at(0.49, 0.4) == PHOTO_COLOUR && at(0.49, 0.85) != PHOTO_COLOUR;
    };
    EXPECT_TRUE(isFrostedBelow());
    // The level rises, falls and rises again, so that a redraw of the meter in either direction
    // would be caught wiping out the frost.
    for (int level : {100, 40, 100}) {
        find<SoundPlaySp>()->playMc(level);
        advance(100ms);
        EXPECT_TRUE(isFrostedBelow()) << level;
    }
    refresh(HIDE, CLOSED);
    advance(1s);
    EXPECT_EQ(at(0.49, 0.85), PHOTO_COLOUR);
}

} // namespace
} // namespace velquo::test
