#include "app/config/LanguageUtil.h"
#include "media/stream/StreamUtil.h"
#include "platform/base/Concat.h"
#include "platform/movie/MovieClip.h"
#include "rehearsal/lesson/ChildProcess.h"
#include "session/meeting/IMeetingModel.h"
#include "support/ClassroomTest.h"
#include "support/ShownTexts.h"
#include "view/left/LeftGroupView.h"
#include "view/left/group/LeftGroupUserView.h"
#include "view/mview/VqShowLeftButton.h"
#include "view/mview/VqUserMarkView.h"
#include "view/mview/VqVlistView.h"
#include "view/mview/cards/VqUserMessageView.h"
#include "view/mview/cards/VqUserSelfView.h"
#include "view/mview/cards/VqUserStudentView.h"
#include "view/mview/cards/VqUserTeacherView.h"
#include "view/mview/list/VqUserGroupView.h"
#include "view/mview/list/VqVlistGroupView.h"
#include "view/mview/parts/LevelMeters.h"
#include "view/mview/parts/VqUserNameView.h"
#include "view/mview/switches/ButtonUserAudioView.h"
#include "view/mview/switches/ButtonUserVideoView.h"

#include <set>

namespace velquo::test {
namespace {

/// The cards in a class on the stand-in server, in the small size class in Chinese and the large one in English.
class LiveCardsTest : public ClassroomTest, public testing::WithParamInterface<int> {
protected:
    void enterClass() { enter({.sizeClass = GetParam(), .language = GetParam() == 1 ? "cn" : "en"}); }

    // Lets running movements finish before the picture is saved. The size class in the name keeps
    // the two runs apart.
    void look(const QString& name) {
        advance(1.2s);
        savePicture(concat("cards-", name, "-", GetParam()));
    }

    // Places are written for size class 1 and multiplied for class 2: {86, 82} becomes {172, 164}
    // on the card.
    QPointF placeOn(const Node& card, QPointF place) const { return card.localToGlobal(place * GetParam()); }

    // Uses the client's own rule for stream ids, so ffmpeg publishes exactly where the card will
    // listen.
    QString streamUrl(int userId, StreamMedia media) const {
        return nginx.rtmpUrl() + "/" + StreamUtil::getStreamId(*model<IMeetingModel>().meetingVO(), userId, media);
    }
};

TEST_P(LiveCardsTest, TheTeachersPhotoGivesWayToMovingVideoAndTheMeterFollowsTheVoice) {
    const QString photo = nginx.serve("teacher.png", pictureFile({64, 64}, QColor(0x123456)));
    // The profile leads to the photo, and both must be served before the client enters and asks
    // for them.
    nginx.serve(concat(PROFILES, TEACHER, "/index.html"),
                concat(R"({"user_id":1,"photo_url":")", photo, R"("})").toUtf8());
    enterClass();
    const auto card = find<VqUserTeacherView>();
    const QPointF middle = placeOn(*card, {86, 82});
    ASSERT_TRUE(waitUntil([&] { return pixel(middle) == 0x123456; }));

    rehearsal::ChildProcess camera;
    rehearsal::ChildProcess microphone;
    // The hue turns by 90 degrees a second, so a video that really plays keeps changing its
    // colour.
    camera.startFfmpeg("-re -f lavfi -i color=red:size=96x96:rate=15,hue=h=90*t -c:v flv -g 5 -f flv",
                       streamUrl(TEACHER, StreamMedia::VIDEO));
    microphone.startFfmpeg("-re -f lavfi -i anoisesrc=r=16000 -c:a libspeex -f flv",
                           streamUrl(TEACHER, StreamMedia::AUDIO));
    classroom.setCamera(TEACHER, true);
    classroom.setSpeaking(TEACHER, true);

    std::set<Rgb> colours;
    // insert reports true only for a colour not seen before, so the wait ends on a new colour that
    // brings the set to at least six. A still picture would never get there.
    EXPECT_TRUE(waitUntil([&] { return colours.insert(pixel(middle)).second && colours.size() > 5; }));
    const auto meter = findAllIn<SoundPlayOnNameSp>(*card).at(0);
    // Being visible is not enough: one of the meter's clips must also be running. Time is moved on
    // inside the wait, so that the clips can react.
    EXPECT_TRUE(waitUntil([&] {
        advance(50ms);
        return isShown(*meter) && std::ranges::any_of(findAllIn<MovieClip>(*meter), &MovieClip::isPlaying);
    }));

    tap(placeOn(*card, {26, 141}));
    look("teacher");
    tap(placeOn(*card, {140, 140}));
    // The camera is still on. The tap alone has brought the photo back.
    EXPECT_EQ(pixel(middle), 0x123456U);
    classroom.setSpeaking(TEACHER, false);
    sync();
    EXPECT_FALSE(isShown(*meter));
}

TEST_P(LiveCardsTest, JoinsCrossTheMarqueeAndFillTheList) {
    const QStringList names{"Ann", "欧阳娜娜", "Maximilian Alexander", "朵朵", "一个非常非常长的名字"};
    enterClass();
    advance(30s);
    // The five names repeat, so index 5 is "Ann" again, and the roles go round in the same way.
    // Indexes 0, 3, 6, 9 and 12 join from a pad, the others from a PC.
    for (int index = 0; index < 13; ++index) {
        classroom.join({.id = 20 + index,
                        .nickName = names[index % names.size()],
                        .role = UserConstants::ALL_STUDENT[index % UserConstants::ALL_STUDENT.size()],
                        .clientKind = index % 3 == 0 ? UserConstants::FROM_PAD_A : UserConstants::FROM_PC});
    }
    sync();
    // The first label belongs to the first to join, followed by text 535 in the language of the
    // run.
    EXPECT_EQ(findAllIn<VqLabel>(*find<VqUserMessageView>()).at(0)->text(), "Ann" + LanguageUtil::getText(535));

    tap(find<VqShowLeftButton>());
    look("list");
    EXPECT_EQ(findAll<VqListUserPageView>().size(), 2U);
}

TEST_P(LiveCardsTest, TheSwitchRaisesTheHandAndAMarkGoesToTheChat) {
    enterClass();
    tap(find<ButtonUserAudioView>());
    advance(20s);
    tap(find<ButtonUserVideoView>());
    tap(placeOn(*find<VqUserMarkView>(), {18, 18}));
    sync();
    look("hand");
    EXPECT_TRUE(user(SELF).isHandsUp);
    EXPECT_TRUE(sent().contains("5/1"));

    // The same switch takes the hand down again.
    tap(find<ButtonUserAudioView>());
    advance(1s);
    sync();
    EXPECT_FALSE(user(SELF).isHandsUp);
}

TEST_P(LiveCardsTest, ThePickerPutsAnotherStudentOnTheCard) {
    enterClass();
    // Seven students with cameras join. One is already on the card and is not offered, which
    // leaves six choices in the picker.
    for (int id = 20; id < 27; ++id) {
        classroom.join({.id = id, .rights = bits(UserAuthType::CAMERA)});
        classroom.setCamera(id, true);
    }
    sync();
    advance(1s);
    const auto card = find<VqUserStudentView>();
    tap(placeOn(*card, {146, 22}));
    look("picker");

    const auto choices = findAll<VqVlistItemView>();
    ASSERT_EQ(choices.size(), 6U);
    // The name is read before the tap, since the tap changes what the picker and the card show.
    const QString picked = findAllIn<VqUserNameView>(*choices[1]).at(0)->shownName();
    EXPECT_NE(card->userName()->shownName(), picked);
    tap(choices[1]);
    EXPECT_EQ(card->userName()->shownName(), picked);

    classroom.setFocusUser(26);
    sync();
    advance(1s);
    const QString focused = card->userName()->shownName();
    // Focus has put someone else on the card. The student picked before must be back among the
    // choices, and the focused one must be missing.
    tap(placeOn(*card, {146, 22}));
    EXPECT_THAT(shownTexts(*find<VqVlistView>()),
                testing::AllOf(testing::Contains(picked), testing::Not(testing::Contains(focused))));
}

TEST_P(LiveCardsTest, AStudentWhoAlreadySpeaksBringsTheVoiceToTheCard) {
    enterClass();
    for (const int id : {20, 21})
        classroom.join({.id = id, .rights = bits(UserAuthType::SPEAK)});
    // Speaking begins before this student is put on the card, so no later message announces the
    // voice.
    classroom.setSpeaking(20, true);
    const auto meter = findAllIn<SoundPlayOnNameSp>(*find<VqUserStudentView>()).at(0);
    // The silent student comes first: the meter must stay hidden for 21 and appear for 20 merely
    // because the card changes.
    for (const int id : {21, 20}) {
        classroom.setFocusUser(id);
        sync();
        EXPECT_EQ(isShown(*meter), id == 20);
    }
}

TEST_P(LiveCardsTest, AGroupRoomHasItsOwnColumn) {
    enterClass();
    classroom.join({.id = 20, .nickName = "Ann", .role = UserRoleType::VIP_GUEST});
    classroom.join({.id = 21});
    // One group of three, which becomes room 2. The teacher is moved there below.
    classroom.regroup({{20, SELF, 21}});
    sync();
    classroom.move(TEACHER, 2);
    classroom.setRight(20, UserAuthType::SPEAK, true);
    classroom.setSpeaking(20, true);
    sync();
    look("group");

    EXPECT_FALSE(isShown(*find<VqUserSelfView>()));
    EXPECT_EQ(find<LeftGroupView>()->teacherId(), TEACHER);
    const auto tiles = findAll<LeftGroupUserView>();
    ASSERT_EQ(tiles.size(), 3U);
    // The own tile comes first, although 20 is named first in the group.
    EXPECT_EQ(tiles[0]->userVo()->userId, SELF);

    // An empty list dissolves the groups, so the main column returns with the own card and the
    // teacher's name.
    classroom.regroup({});
    sync();
    EXPECT_TRUE(isShown(*find<VqUserSelfView>()));
    EXPECT_EQ(find<VqUserTeacherView>()->userName()->shownName(), "林老师");
}

// Runs each test above once per size class, and with it once per language.
INSTANTIATE_TEST_SUITE_P(, LiveCardsTest, testing::Values(1, 2));

} // namespace
} // namespace velquo::test
