/*
 * Checks the cards with video: the teacher's and the student's, and with them the name plate, the
 * marquee, the sound meters and the library's head. Cards are filled through raised events and
 * read back from shown texts, pixels and recorded requests, while the smaller parts are mostly
 * built alone and called directly. Several tests send the same user twice or a notice about
 * somebody else, because a card has to tell a repeat from a change of user.
 */
#include "CardsTest.h"
#include "app/config/LanguageUtil.h"
#include "platform/movie/MovieClip.h"
#include "session/user/UserEvent.h"
#include "ui/drag/VqSilder.h"
#include "view/left/LibHeadIcon.h"
#include "view/mview/cards/VqUserMessageView.h"
#include "view/mview/cards/VqUserStudentView.h"
#include "view/mview/cards/VqUserTeacherView.h"
#include "view/mview/parts/CardMediaViews.h"
#include "view/mview/parts/LevelMeters.h"
#include "view/mview/parts/VqUserNameView.h"

namespace velquo::test {
namespace {

using testing::ElementsAre;

class VideoCardsTest : public CardsTest {
protected:
    void SetUp() override {
        launchIntoMainRoom();
        teacherCard = canvas().teacherView();
    }

    void showTeacher(int id, const QString& name, AuthButtonStatus camera = AuthButtonStatus::HIDE) const {
        LeaderSpEvent event{LeaderSpEvent::UPDATE, user(id, name, UserRoleType::TEACHER)};
        event.cameraBtnStatus = camera;
        raise(event);
    }

    // {86, 82} is the middle of a 172 by 164 head, the size the library's head is given in the
    // last test. The point is local to the node passed in.
    bool showsPhoto(const Node& card) { return pixel(card.localToGlobal({86, 82})) == PHOTO_COLOUR; }

    std::shared_ptr<VqUserTeacherView> teacherCard;
};

TEST_F(VideoCardsTest, TheTeachersCardEmptiesWhenItsTeacherLeavesAndTheNextDoesNotInheritThePhoto) {
    showTeacher(1, "林老师", AuthButtonStatus::OPENED);
    // A photo for a user who is not on the card must be ignored.
    sendPhoto(2);
    EXPECT_FALSE(showsPhoto(*teacherCard));
    sendPhoto(1);
    // Repeating the same teacher, or hearing that user 2 left, must not cost the card its photo.
    showTeacher(1, "林老师", AuthButtonStatus::OPENED);
    raise(UserEvent{UserEvent::UPDATE_LEAVE_ROOM, 2});
    EXPECT_TRUE(showsPhoto(*teacherCard));
    EXPECT_THAT(shownTexts(*teacherCard), ElementsAre("林老师"));

    showTeacher(2, "王老师");
    EXPECT_FALSE(showsPhoto(*teacherCard));

    raise(UserModelEvent{UserModelEvent::BE_REMOVED, 2});
    EXPECT_THAT(shownTexts(*teacherCard), ElementsAre());
    EXPECT_THAT(shownIn<VqButton>(*teacherCard), ElementsAre());
    EXPECT_TRUE(shownIn<MovieClip>(*teacherCard).at(0)->isPlaying());
}

TEST_F(VideoCardsTest, TheCameraButtonHidesAndShowsInTurn) {
    swallow(LeaderSpEvent::HIDE_BTN_CLICK);
    const auto& clicks = record<LeaderSpEvent>(LeaderSpEvent::HIDE_BTN_CLICK);
    showTeacher(1, "林老师", AuthButtonStatus::OPENED);
    // After OPENED, the NONE status must leave the button in working order, whereas HIDE further
    // down takes it away: three taps give two reports.
    showTeacher(1, "林老师", AuthButtonStatus::NONE);
    const QPointF button = teacherCard->localToGlobal({140, 140});
    tap(button);
    tap(button);
    showTeacher(1, "林老师", AuthButtonStatus::HIDE);
    tap(button);

    ASSERT_EQ(clicks.size(), 2U);
    // The first tap asks to hide the camera and the second to show it again.
    EXPECT_TRUE(clicks[0].hide && !clicks[1].hide);
    EXPECT_EQ(clicks[0].uservo->userId, 1);
}

TEST_F(VideoCardsTest, TheVolumeSliderReportsADragAndClosesAtATapElsewhere) {
    showTeacher(1, "林老师");
    std::vector<double> volumes;
    teacherCard->onSilerUpdate([&](double volume) { volumes.push_back(volume); });
    const auto slider = findAllIn<VqUserAudio>(*teacherCard).at(0);
    const QPointF soundButton = teacherCard->localToGlobal({26, 141});

    tap(soundButton);
    // Measured after the tap has opened the slider, so that the drag starts on the thumb where it
    // really stands.
    const QPointF thumb = centreOf(*findAllIn<VqButton>(*slider).at(0));
    drag(thumb, thumb + QPointF(0, 32));
    // One report for the whole drag, with 32 down giving about 50.
    EXPECT_THAT(volumes, ElementsAre(testing::DoubleNear(50, 1)));
    EXPECT_TRUE(slider->visible());

    tap(soundButton);
    EXPECT_FALSE(slider->visible());
    tap(soundButton);
    tap(QPointF{600, 400});
    EXPECT_FALSE(slider->visible());
}

TEST_F(VideoCardsTest, AStudentWhoReturnsToTheCardGetsThePhotoAgain) {
    const auto& requests = record(HttpUserGetPhotoEvent::GET_PHOTO);
    raise(StudentSpEvent{StudentSpEvent::SET_USER, user(20, "Ann")});
    // The same user again must not cause a second request.
    raise(StudentSpEvent{StudentSpEvent::SET_USER, user(20, "Ann")});
    EXPECT_EQ(requests.size(), 1U);

    // Sent without a user, this empties the card. Ann's photo goes with her, so her return needs a
    // new request.
    raise(UserEvent{UserEvent::UPDATE_VIDEO_USER});
    EXPECT_THAT(shownTexts(*canvas().studentView()), ElementsAre());
    raise(StudentSpEvent{StudentSpEvent::SET_USER, user(20, "Ann")});
    EXPECT_EQ(requests.size(), 2U);
}

TEST_F(VideoCardsTest, ANamePlateIsNeitherTooNarrowNorCutInsideACharacter) {
    const auto plate = make<VqUserNameView>();
    plate->setName(UserRoleType{5}, "I");
    EXPECT_EQ(plate->uiWidth(), 40);

    // One code unit, a surrogate pair, a letter with a combining accent, and several emoji joined
    // into one. A cut by code units could split the last three.
    for (const QString& character : QStringList{"禾", "😀", "e\u0301", "👨‍👩‍👧"}) {
        plate->setName(UserRoleType::MEMBER, character.repeated(2000));
        ASSERT_TRUE(plate->shownName().endsWith(".."));
        // With every whole character removed, any piece of a split one would be left over in front
        // of the dots.
        EXPECT_EQ(QString(plate->shownName()).remove(character), "..");
        EXPECT_TRUE(plate->uiWidth() > 50 && plate->uiWidth() <= 82) << plate->uiWidth();
    }
}

TEST_F(VideoCardsTest, TheMarqueeShowsEachUsersLatestNoticeAndThenTheHeadCount) {
    // The head count is given apart from the list: 14, although two users are sent.
    sendList(1, users(2), 14);
    EXPECT_THAT(shownTexts(*canvas().messageView()), ElementsAre());
    for (const MessageVO& notice :
         {MessageVO{.msg = " came", .userId = 1, .userName = "A"},
          MessageVO{.msg = " came", .userId = 2, .userName = "B"}, MessageVO{.userId = 3, .userName = "."},
          MessageVO{.msg = " left", .userId = 2, .userName = "B"}})
        raise(MessageEvent{MessageEvent::MARQUEE, notice});

    QStringList seen;
    for (int second = 0; second < 40; ++second) {
        seen += shownTexts(*canvas().messageView());
        advance(1s);
    }
    // A notice may be seen in several of the one-second samples; the first sighting of each text
    // keeps its place.
    seen.removeDuplicates();
    EXPECT_THAT(seen, ElementsAre("A came", ".", "B left", LanguageUtil::getText(588) + "14"));
}

TEST_F(VideoCardsTest, ALouderVoiceMovesMoreBarsFromHigherUp) {
    struct Case {
        double level;
        int bars;
        int firstFrame;
    };
    for (const Case& given :
         {Case{3.3, 0, 30}, Case{3.34, 1, 29}, Case{10, 1, 28}, Case{50, 8, 16}, Case{100, 16, 1}}) {
        const auto meter = make<SoundPlaySp>();
        meter->playMc(given.level);
        const auto bars = findAllIn<MovieClip>(*meter);
        EXPECT_EQ(std::ranges::count_if(bars, &MovieClip::isPlaying), given.bars) << given.level;
        EXPECT_EQ(std::ranges::min(bars, {}, &MovieClip::currentFrame)->currentFrame(), given.firstFrame)
            << given.level;
        // When a single bar moves it has to be the one at index 8.
        EXPECT_TRUE(given.bars != 1 || bars[8]->isPlaying());
    }

    const auto strip = make<SoundPlayOnNameSp>();
    strip->setSize(60, 23);
    strip->init();
    const auto bars = findAllIn<MovieClip>(*strip);
    EXPECT_EQ(bars.size(), 13U);
    strip->playMc(5);
    EXPECT_EQ(std::ranges::count_if(bars, &MovieClip::isPlaying), 0);
    strip->playMc(5.1);
    EXPECT_EQ(std::ranges::min(bars, {}, &MovieClip::currentFrame)->currentFrame(), 19);

    strip->setSize(100, 23);
    strip->init();
    // Calling init again at a greater width must neither add bars nor replace them, so the same
    // thirteen clips are expected.
    EXPECT_EQ(findAllIn<MovieClip>(*strip), bars) << "the meter of a longer name is the first name's";
}

TEST_F(VideoCardsTest, TheLibrarysHeadAsksEveryTimeAndDropsThePhotoOfAnotherUser) {
    const auto head = stage->addChild(make<LibHeadIcon>(QSize{172, 164}));
    int requests = 0;
    // The listener has to be in place before the first setUserId, which already sends a request.
    head->addEventListener(HttpUserGetPhotoEvent::GET_PHOTO, [&] { ++requests; });
    QImage photo(4, 4, QImage::Format_RGB32);
    photo.fill(0xFF000000 | PHOTO_COLOUR);

    head->setUserId(7);
    head->updateHead(photo);
    head->setUserId(7);
    EXPECT_TRUE(showsPhoto(*head));
    head->setUserId(0);
    EXPECT_FALSE(showsPhoto(*head));
    // Unlike the student's card, this head asks again for the same user. Three calls of setUserId
    // give two requests, so the call with 0 sends none.
    EXPECT_EQ(requests, 2);
    // The 4 by 4 photo must not change the size the head was made with.
    EXPECT_EQ(head->bounds().size(), QSizeF(172, 164));
}

} // namespace
} // namespace velquo::test
