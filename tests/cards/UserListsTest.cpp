/*
 * Checks the views that lay out many users: the paged list, the video picker and the group column,
 * plus the sharing of fitted pictures. Tests feed them with sendList or raised events, let time or
 * turns pass, and then read the shown texts, positions or pixels. UserListTest and GroupColumnTest
 * depend on the number given to sendList: a list sent under 1 fills the paged list and empties the
 * column, one sent under 2 fills the column and leaves the paged list alone. Users made by
 * users(n) count up from id 100 with names from u100, which the expected values rely on.
 */
#include "CardsTest.h"
#include "media/user/UserMediaEvents.h"
#include "platform/events/TurnBudget.h"
#include "session/user/UserEvent.h"
#include "ui/drag/VqScrollList.h"
#include "view/left/LeftGroupView.h"
#include "view/left/group/LeftGroupTeacherView.h"
#include "view/left/group/LeftGroupUserView.h"
#include "view/main/MainFrameEvents.h"
#include "view/mview/VqListUserCanvas.h"
#include "view/mview/VqShowLeftButton.h"
#include "view/mview/VqVlistView.h"
#include "view/mview/cards/VqUserStudentView.h"
#include "view/mview/list/VqListUserItemView.h"
#include "view/mview/parts/HeadPictures.h"
#include "view/mview/parts/LevelMeters.h"

#include <QPainter>

namespace velquo::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class UserListTest : public CardsTest {
protected:
    void SetUp() override {
        launchIntoMainRoom();
        tap(find<VqShowLeftButton>());
        advance(1s);
    }

    /// The names on the page that is in view.
    QStringList names() const {
        QStringList seen;
        for (const auto& item : shownIn<VqListUserItemView>(*stage)) {
            // Items of neighbouring pages may be shown too, so an item counts only if its centre
            // lies in this area.
            if (QRectF(0, 0, 210, 768).contains(centreOf(*item)))
                seen += shownTexts(*item);
        }
        return seen;
    }

    void swipeToNextPage() {
        drag({200, 400}, {20, 400});
        advance(1s);
    }
};

TEST_F(UserListTest, ThirteenUsersFillTwoPagesAndAShrinkingListStaysOnItsLastPage) {
    sendList(1, users(25));
    EXPECT_EQ(names().size(), 12);
    swipeToNextPage();
    swipeToNextPage();
    // Pages hold twelve, so 25 users make pages of 12, 12 and 1, and two swipes end on u124 alone.
    EXPECT_THAT(names(), ElementsAre("u124"));

    sendList(1, users(13));
    // The third page is gone, so the view moves to the new last page, which holds the thirteenth
    // user, u112.
    EXPECT_THAT(names(), ElementsAre("u112"));
    raise(UserModelEvent{UserModelEvent::BE_REMOVED, 100});
    // Both events name the same user, and the second must not take away another row: 13 less one
    // leaves a single full page that starts at u101.
    raise(UserEvent{UserEvent::UPDATE_LEAVE_ROOM, 100});
    EXPECT_EQ(names().size(), 12);
    EXPECT_EQ(names().first(), "u101");

    sendList(1, {});
    EXPECT_THAT(names(), ElementsAre());
}

TEST_F(UserListTest, QuickSwipesBringInFilledPages) {
    sendList(1, users(49));
    for (const char* first : {"u112", "u124", "u136", "u148"}) {
        drag({200, 400}, {20, 400});
        // Shorter than the full second that swipeToNextPage waits, so the next swipe follows
        // quickly. The first names step by twelve, from u112 to u148.
        advance(0.4s);
        // value(0) yields an empty string for an empty page, so the check fails instead of reading
        // past the end.
        EXPECT_EQ(names().value(0), first);
    }
}

TEST_F(UserListTest, APageThatComesBackAsksForItsPhotosAndShowsThem) {
    sendList(1, users(13));
    // Dropping to twelve removes the second page, and the third list brings it back. The recording
    // starts in between, so it holds just the request made for u112 on its return.
    sendList(1, users(12));
    const auto& requests = record<HttpUserGetPhotoEvent>(HttpUserGetPhotoEvent::GET_PHOTO);
    sendList(1, users(13));
    ASSERT_EQ(requests.size(), 1U);
    sendPhoto(requests[0].userId);
    swipeToNextPage();
    // The last shown head belongs to u112, the one user on the second page.
    EXPECT_EQ(pixel(centreOf(*shownIn<RoundHead>(*find<VqListUserCanvas>()).back())), PHOTO_COLOUR);
}

TEST_F(UserListTest, StandsStillWhileTheOwnUserIsInAGroupRoom) {
    sendList(1, users(2));
    sendList(2, users(5));
    // User 100 is in both lists, yet neither the list sent under 2 nor this departure may alter
    // what the paged list shows.
    raise(UserEvent{UserEvent::UPDATE_LEAVE_ROOM, 100});
    EXPECT_THAT(shownTexts(*find<VqUserGroupView>()), ElementsAre("u100", "u101"));
}

class VideoPickerTest : public CardsTest {
protected:
    void SetUp() override { launchIntoMainRoom(); }

    void open(int count) {
        VideoUserListEvent event{VideoUserListEvent::UPDATE};
        event.uservos = users(count);
        raise(event);
        advance(100ms);
    }
};

TEST_F(VideoPickerTest, DotsTurnThePagesAndAPickClosesIt) {
    swallow(VideoUserListItemEvent::CLICK);
    const auto& picks = record<VideoUserListItemEvent>(VideoUserListItemEvent::CLICK);
    const auto& closings = record(LeftViewEvent::CLOSE_VIDEO_LIST);
    open(5);
    const auto picker = find<VqVlistView>();
    // Five users on two pages: ids 100 to 103 on the first and 104 on the second.
    EXPECT_EQ(find<VqVlistGroupView>()->pageCount(), 2);

    const auto dotBar = picker->children().back();
    // The last dot leads to the last page, where the card under {100, 100} is that of user 104.
    tap(dotBar->children().back());
    advance(1s);
    tap(picker->localToGlobal({100, 100}));
    ASSERT_EQ(picks.size(), 1U);
    EXPECT_EQ(picks[0].userId, 104);
    // The pick is reported at once, the closing only later, so the two are checked on either side
    // of a wait.
    EXPECT_TRUE(closings.empty());
    advance(1s);
    EXPECT_EQ(closings.size(), 1U);

    // The same picker is filled again after closing. One user needs one page, and then the dot bar
    // must have lost its old dots.
    open(1);
    EXPECT_THAT(shownTexts(*picker), ElementsAre("u100"));
    EXPECT_TRUE(dotBar->children().empty());
}

TEST_F(VideoPickerTest, ATapElsewhereClosesEvenAnEmptyOneOnce) {
    const auto& closings = record(LeftViewEvent::CLOSE_VIDEO_LIST);
    open(0);
    tap(QPointF{600, 700});
    // The second tap falls while the picker is closing or closed and must not report another
    // closing.
    tap(QPointF{600, 700});
    advance(1s);
    EXPECT_EQ(closings.size(), 1U);
}

TEST_F(VideoPickerTest, APageHoldsOneCardEvenWhereNoneFits) {
    // Moved before the list arrives, because the pages are laid out for the position the picker
    // has then. Three users give three pages, so the number of cards per page stops at one and
    // does not reach zero.
    find<VqVlistView>()->setX(1000);
    open(3);
    EXPECT_EQ(find<VqVlistGroupView>()->pageCount(), 3);
}

TEST_F(VideoPickerTest, TheBadgeOpensItOnlyWhenThereIsAChoice) {
    swallow(StudentSpEvent::CLICK_PAGE);
    const auto& requests = record(StudentSpEvent::CLICK_PAGE);
    raise(LeftViewEvent{LeftViewEvent::SHOW_VIDEO_STUDENT});
    advance(1s);
    for (const int count : {0, 1, 2}) {
        UserModelEvent event{UserModelEvent::UPDATE_VIDEO_USER_NUM, 0};
        event.videoNum = count;
        raise(event);
        EXPECT_EQ(shownTexts(*canvas().studentView()).join(""), count == 0 ? "" : QString::number(count));
        // Tapped for each count, 0, 1 and 2, yet a single request may come of it.
        tap(canvas().studentView()->localToGlobal({146, 22}));
    }
    EXPECT_EQ(requests.size(), 1U);
}

class GroupColumnTest : public CardsTest {
protected:
    void SetUp() override {
        launchIntoMainRoom();
        column = find<LeftGroupView>();
    }

    void sendGroup(int others) const {
        UserVOs list = users(others);
        // User 5 goes to the front, so "me" has tile 0 and the others follow from tile 1.
        list.insert(list.begin(), user(5, "me"));
        sendList(2, list);
    }

    std::shared_ptr<LeftGroupView> column;
};

TEST_F(GroupColumnTest, TilesFollowTheListAndComeBackAlive) {
    const auto& voices = record<GetUserStreamEvent>(GetUserStreamEvent::GET_AUDIO_STREAM);
    sendGroup(4);
    // The tiles below the column's height come in a later turn.
    settle();
    // One voice request for each of the five users, the own one included.
    EXPECT_EQ(voices.size(), 5U);
    sendGroup(1);
    // User 103 went with the shorter list, so this late notice must change nothing.
    raise(UserEvent{UserEvent::UPDATE_LEAVE_ROOM, 103});
    EXPECT_THAT(shownTexts(*column), ElementsAre("me", "u100"));

    sendGroup(3);
    raise(UserModelEvent{UserModelEvent::BE_REMOVED, 100});
    sendPhoto(102);
    advance(2s);
    EXPECT_THAT(shownTexts(*column), ElementsAre("me", "u101", "u102"));
    EXPECT_EQ(pixel(centreOf(*shownIn<RoundHead>(*column).at(2))), PHOTO_COLOUR);
    // Tiles stand 210 apart. With u100 gone, u102 has moved up from the fourth place to the third,
    // at 2 * 210 = 420.
    EXPECT_EQ(shownIn<LeftGroupUserView>(*column).at(2)->y(), 420);

    sendList(1, users(1));
    // A list sent under 1 removes the tiles altogether; the group list after it has to build them
    // anew.
    EXPECT_FALSE(find<LeftGroupUserView>());
    sendGroup(1);
    EXPECT_THAT(shownTexts(*column), ElementsAre("me", "u100"));
}

TEST_F(GroupColumnTest, ALargeRoomIsBuiltATileATurnAndWhatComesMeanwhileWins) {
    // With no time allowed per turn, building the column is spread over later turns, which opens
    // the gap in which other messages can arrive.
    TurnBudget::setAllowance(TurnBudget::Allowance{0});
    // The allowance is static and would outlast the test, so it is put back even if an assertion
    // leaves early.
    const auto restore = qScopeGuard([] { TurnBudget::setAllowance(TurnBudget::Allowance::max()); });
    const auto namesOf = [](const UserVOs& list) {
        QStringList names;
        for (const auto& listed : list)
            names << listed->nickName;
        return names;
    };
    UserVOs room = users(12);
    room.insert(room.begin(), user(5, "me"));
    const auto builtAtOnce = [&] {
        sendList(2, room);
        // Counted before any further turn has run, so it shows what the message built by itself.
        return shownIn<LeftGroupUserView>(*column).size();
    };
    EXPECT_LT(builtAtOnce(), room.size());
    settle();
    EXPECT_THAT(shownTexts(*column), ElementsAreArray(namesOf(room)));
    for (std::size_t index = 0; const auto& tile : shownIn<LeftGroupUserView>(*column))
        EXPECT_EQ(tile->y(), 210.0 * index++);

    const UserVOs otherRoom{user(5, "me"), user(300, "v300"), user(301, "v301")};
    const std::pair<std::function<void()>, QStringList> meanwhile[]{
        {[&] { sendList(2, otherRoom); }, namesOf(otherRoom)},
        {[&] { raise(UserEvent{UserEvent::UPDATE_LEAVE_ROOM, 110}); },
         namesOf(room).filter(QRegularExpression("^(?!u110$)"))},
        {[&] { sendList(1, users(1)); }, {}},
    };
    // Each round sends the full room again and raises its message before the build has settled;
    // what the message says has to win over the tiles still due.
    for (const auto& [message, shown] : meanwhile) {
        builtAtOnce();
        message();
        settle();
        EXPECT_THAT(shownTexts(*column), ElementsAreArray(shown));
    }
}

TEST_F(GroupColumnTest, OnlyTheOwnTileHasAMicrophoneWhichFollowsTapsAndNotices) {
    swallow(LeftGroupUserEvent::SET_SOUND);
    const auto& requests = record<LeftGroupUserEvent>(LeftGroupUserEvent::SET_SOUND);
    sendGroup(2);
    advance(2s);
    const auto switches = shownIn<VqRadioButton>(*column);
    // Three tiles show two switches between them, so the tiles cannot have one each.
    ASSERT_EQ(switches.size(), 2U);
    EXPECT_FALSE(switches[1]->enabled());

    tap(switches[0]);
    EXPECT_TRUE(switches[0]->selected() && requests.at(0).isOpenSound);
    raise(UserEvent{UserEvent::UPDATE_SPEAK_AUTH, 5, false});
    // Another user's notice between the two for user 5 must not switch the own microphone back on.
    raise(UserEvent{UserEvent::UPDATE_SPEAK_ON, 100, true});
    EXPECT_FALSE(switches[0]->selected());
    raise(UserEvent{UserEvent::UPDATE_SPEAK_ON, 5, true});
    EXPECT_TRUE(switches[0]->selected());
}

TEST_F(GroupColumnTest, ASpeakersHeadIsFrostedBelowFromItsLatestPhoto) {
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::white);
    QPainter{&photo}.fillRect(0, 0, 150, 200, QColor{0xFF000000 | PHOTO_COLOUR});
    sendGroup(2);
    // User 100 starts speaking before the photo comes, user 101 after it; the frost has to appear
    // in both orders.
    raise(UserEvent{UserEvent::UPDATE_SPEAK_ON, 100, true});
    raise(HeadIconEvent{HeadIconEvent::UPDATE_PHOTO, 100, photo});
    raise(HeadIconEvent{HeadIconEvent::UPDATE_PHOTO, 101, photo});
    raise(UserEvent{UserEvent::UPDATE_SPEAK_ON, 101, true});
    advance(1s);
    for (const auto& head : shownIn<RoundHead>(*column) | std::views::drop(1)) {
        const auto at = [&](double x, double y) {
            return pixel(head->localToGlobal({head->width() * x, head->height() * y}));
        };
        // As on the own card, the probes lie left of the photo's colour edge: 0.3 is out of the
        // frost's reach, 0.49 takes on white where it is frosted.
        EXPECT_EQ(at(0.3, 0.85), PHOTO_COLOUR);
        // The edge between the halves is sharp above the frost and soft in it.
        EXPECT_EQ(at(0.49, 0.6), PHOTO_COLOUR);
        EXPECT_NE(at(0.49, 0.85), PHOTO_COLOUR);
    }
}

TEST_F(GroupColumnTest, ASpeakersMeterAtRestLooksTheSameBeforeAndAfterAVoice) {
    sendGroup(2);
    for (const int userId : {100, 101})
        raise(UserEvent{UserEvent::UPDATE_SPEAK_ON, userId, true});
    advance(1s);
    const auto meters = shownIn<SoundPlaySp>(*column);
    const auto look = [&](const SoundPlaySp& meter) {
        std::vector<Rgb> pixels;
        const QRectF area = meter.globalTransform().mapRect(meter.localBounds());
        for (double y = area.top(); y < area.bottom(); ++y) {
            for (double x = area.left(); x < area.right(); ++x)
                pixels.push_back(pixel({x + 0.5, y + 0.5}));
        }
        return pixels;
    };
    const auto silent = look(*meters.at(1));
    meters.at(1)->playMc(80);
    advance(100ms);
    EXPECT_NE(look(*meters.at(1)), silent);
    advance(3s);
    EXPECT_EQ(look(*meters.at(1)), silent);
    // This meter never had a voice, so it stands for the untouched look that the other one must
    // return to.
    EXPECT_EQ(look(*meters.at(0)), silent);
}

TEST(FittedPictureTest, TilesOfOnePictureShareItsFitUntilItsPixelsChange) {
    const auto source = std::make_shared<BitmapData>(40, 40, 0xFF102030);
    const auto first = make<FittedPicture>(QSize(20, 20));
    const auto second = make<FittedPicture>(QSize(20, 20));
    first->setPicture(source);
    second->setPicture(source);
    // Equal pointers, not merely equal pixels: the second tile reuses the first one's fit.
    EXPECT_EQ(first->bitmapData(), second->bitmapData());

    source->setImage(BitmapData(40, 40, 0xFF405060).image());
    const auto third = make<FittedPicture>(QSize(20, 20));
    third->setPicture(source);
    EXPECT_EQ(third->bitmapData()->pixel(10, 10), 0xFF405060);
    // The old fit must not be written over, since earlier tiles still show it; the changed source
    // gets a new fit of its own.
    EXPECT_EQ(first->bitmapData()->pixel(10, 10), 0xFF102030);
}

TEST_F(GroupColumnTest, TheTeacherHasTheTopPlaceOnlyWhileInTheRoom) {
    sendGroup(1);
    const auto teacher = user(1, "林老师", UserRoleType::TEACHER, 2);
    // Three ways for the teacher to go: an update with no user, an update with 1 in place of 2 as
    // the last argument, and a leave notice. Each round first puts the teacher back.
    const std::function<void()> departures[]{
        [&] { raise(LeaderSpEvent{LeaderSpEvent::UPDATE}); },
        [&] { raise(LeaderSpEvent{LeaderSpEvent::UPDATE, user(1, "林老师", UserRoleType::TEACHER, 1)}); },
        [&] { raise(UserEvent{UserEvent::UPDATE_LEAVE_ROOM, 1}); },
    };
    for (const auto& depart : departures) {
        raise(LeaderSpEvent{LeaderSpEvent::UPDATE, teacher});
        advance(2s);
        EXPECT_THAT(shownTexts(*column), ElementsAre("林老师", "me", "u100"));
        // The list starts 180 down to leave the teacher's place free, and returns to 0 when that
        // place is empty.
        EXPECT_EQ(findAllIn<VqScrollList>(*column).at(0)->y(), 180);

        depart();
        advance(2s);
        EXPECT_THAT(shownTexts(*column), ElementsAre("me", "u100"));
        EXPECT_EQ(findAllIn<VqScrollList>(*column).at(0)->y(), 0);
    }
}

} // namespace
} // namespace velquo::test
