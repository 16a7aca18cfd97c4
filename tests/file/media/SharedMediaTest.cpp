/*
 * Plays real media files, made by ffmpeg and served by nginx, in the shared player and checks
 * picture, sound, control bar and messages to the server. Files go into the class first, then the
 * client enters, and teacherSets() sends a state and waits until it is handled. Two clocks run
 * side by side: the application's is frozen and moves on through advance(), while the player runs
 * on real time. What the player does is therefore awaited, and tick() takes both one step further.
 * Colours tell which file, and which part of it, is on screen.
 */
#include "app/config/LanguageUtil.h"
#include "file/events/MediaEvents.h"
#include "file/media/IMediaStreamModel.h"
#include "file/media/MediaStreamEvent.h"
#include "file/media/view/MediaContainerView.h"
#include "file/media/view/MediaPlayer.h"
#include "media/stream/StreamEvents.h"
#include "platform/base/Concat.h"
#include "platform/movie/MovieClip.h"
#include "rehearsal/Playlists.h"
#include "session/alert/AlertEvent.h"
#include "support/ClassroomTest.h"
#include "support/MediaTools.h"
#include "support/Waiting.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"

#include <QFile>
#include <QFileInfo>

namespace velquo::test {
namespace {

using enum MediaStatus;

constexpr int FILM = 31;
constexpr int OTHER_FILM = 32;
constexpr int SONG = 33;
constexpr MessageId STATE{4, 4};
constexpr MessageId PROGRESS{4, 7};

/// Red, and blue from 10 s on.
const QString RED_THEN_BLUE = "color=red:160x90:5,drawbox=c=blue:t=fill:enable='gte(t,10)'";

class SharedMediaTest : public ClassroomTest {
protected:
    // The tab has to be chosen before enter(), and the constructor runs ahead of every test body.
    SharedMediaTest() { classroom.rooms.at(1).tab = TopTabType::TAB_MEIDA; }

    /// Adds a file of 60 s to the class, before it is entered, and returns where its playlist is.
    QString addMedia(int id, const QString& source, FileType type = FileType::VIDEO) {
        const SharedFile& file = classroom.files[id] = rehearsal::mediaFile(id, type, "Lesson");
        const QString playlist = rehearsal::playlistFile(nginx, MEDIA, file);
        // The source is quoted because a filter may hold quotes and brackets of its own. The
        // length of 60 s is what positions on the bar are measured against.
        runFfmpeg(concat("-f lavfi -i \"", source, "\" -t 60", rehearsal::HLS_OUTPUT), playlist);
        return playlist;
    }

    void teacherSets(int fileId, MediaStatus status, double seconds = 0) {
        classroom.showMedia(fileId, status, seconds);
        sync();
    }

    IMediaStreamModel& player() const { return model<IMediaStreamModel>(); }
    bool comesToShow(QColor colour) {
        return waitUntil([&] { return isLike(pixel(centreOf(*area())), colour); });
    }
    std::shared_ptr<MediaContainerView> area() const { return find<MediaContainerView>(); }
    bool showsBar() const { return isShown(*find<MediaPlayer>()); }
    bool showsEndLabel() const { return isShown(*findAllIn<VqLabel>(*area()).at(0)); }

    /// One tick of the frozen clock, after the player, which runs on real time, has moved.
    void tick() {
        const double before = player().currentTime();
        // A failed ASSERT leaves only this function, not the test that called it, so loops around
        // tick() have to look at HasFailure() themselves.
        ASSERT_TRUE(waitUntil([&] { return player().currentTime() != before; }));
        advance(200ms);
    }

    bool standsStill() {
        const double before = player().currentTime();
        // The wait is meant to run out: a position that changes within 300 ms means that the
        // player is still running.
        return !waitUntil([&] { return player().currentTime() != before; }, 300ms);
    }
};

class SharedMediaOnEachSystem : public SharedMediaTest, public testing::WithParamInterface<DeviceSystem> {};
INSTANTIATE_TEST_SUITE_P(, SharedMediaOnEachSystem, testing::Values(DeviceSystem::ANDROID_PAD, DeviceSystem::IOS_PAD));

TEST_P(SharedMediaOnEachSystem, ALateJoinerStartsAtTheSharedPositionAndFollowsTheTeacher) {
    addMedia(FILM, RED_THEN_BLUE);
    classroom.join(Attendee::teacher(TEACHER, "林老师"));
    classroom.showMedia(FILM, MEDIA_PAUSE, 15);
    // Booting apart from entering leaves a moment in which the bus exists but the file is not yet
    // loading, so the listeners below miss none of the events.
    boot({.system = GetParam()});
    QStringList order;
    for (const EventType type : {MediaStreamEvent::LOADED, NetStreamEvent::DURATION, MediaStreamEvent::INFO})
        bus().addEventListener(type, [&order, type](Event&) { order << toText(std::string_view(type)); },
                               {.priority = 9});
    enter({.system = GetParam()});
    ASSERT_TRUE(comesToShow(Qt::blue));
    // The systems differ in order and number: on iOS the stream is loaded before its duration is
    // known and an info event follows, on Android the duration comes first and there is no info
    // event.
    EXPECT_EQ(order.join(' '),
              GetParam() == DeviceSystem::IOS_PAD ? "stream.loaded duration stream.info" : "duration stream.loaded");
    EXPECT_EQ(player().currentTime(), 15);
    EXPECT_TRUE(showsBar());
    const QRectF strip = findAllIn<VqImage>(*find<MediaPlayer>()).at(0)->boundsIn(*area());
    // The strip has to span the whole width of the area and end at its lower edge.
    EXPECT_EQ(std::tuple(strip.left(), strip.width(), strip.bottom()),
              std::tuple(0, area()->rect.width(), area()->rect.height()));
    // 15 s of 60 s is a quarter of the bar.
    EXPECT_NEAR(find<VqPlayerBarLineView>()->value(), 0.25, 0.01);

    teacherSets(FILM, MEDIA_PLAY, 15);
    // Proves that the film really runs, without which the standstill checked next would mean
    // nothing.
    tick();
    // Second 3 lies before the change of colour at 10 s, so red shows that the picture has
    // followed the seek and not just the position.
    teacherSets(FILM, MEDIA_SEEK_PAUSE, 3);
    EXPECT_TRUE(comesToShow(Qt::red));
    EXPECT_TRUE(standsStill());
    EXPECT_EQ(player().currentTime(), 3);

    teacherSets(FILM, MEDIA_PLAY, 3);
    tick();
    // A position before the start must still leave the player paused.
    teacherSets(FILM, MEDIA_SEEK_PAUSE, -5);
    EXPECT_TRUE(standsStill());

    teacherSets(FILM, MEDIA_CLOSE);
    EXPECT_FALSE(player().id());
    EXPECT_FALSE(showsBar());
    EXPECT_FALSE(isLike(pixel(centreOf(*area())), Qt::red));
}

TEST_F(SharedMediaTest, ReportsEveryTenthTickAndThenTheEnd) {
    addMedia(FILM, RED_THEN_BLUE);
    enter();
    const auto& ticks = record<MediaStreamEvent>(MediaStreamEvent::TIME);
    teacherSets(FILM, MEDIA_PLAY);
    // HasFailure() ends the loop when the player hangs, as the number of ticks would then never
    // reach 25.
    while (ticks.size() < 25 && !HasFailure())
        tick();
    sync();
    // Reports are due at the 10th and the 20th tick, so 25 ticks give two.
    ASSERT_EQ(server.received(PROGRESS).size(), 2u);
    auto report = server.received(PROGRESS).back().reader();
    EXPECT_EQ(report.i32(), FILM);

    // Half a second before the end of the 60 s, to reach the end by playing and not by seeking to
    // it.
    teacherSets(FILM, MEDIA_SEEK_PLAY, 59.5);
    const Message end = server.waitFor(STATE);
    EXPECT_EQ(end.forward, Message::NOBODY);
    // Only the file and the status are compared; the fields behind them are left open.
    EXPECT_TRUE(end.payload.startsWith(Payload{}.i32(FILM).i8(codeOf(MEDIA_PLAY_END)).bytes()));
    EXPECT_EQ(find<VqPlayerBarLineView>()->value(), 1);
    EXPECT_FALSE(showsEndLabel());

    // A film that has ended must play again when the teacher seeks back.
    teacherSets(FILM, MEDIA_SEEK_PLAY, 1);
    tick();
    EXPECT_TRUE(comesToShow(Qt::red));
}

TEST_F(SharedMediaTest, WhoMayNotPlayFilesIsToldOfTheEndAndKeepsQuiet) {
    addMedia(FILM, RED_THEN_BLUE);
    enter({.role = UserRoleType::AUDITOR});
    teacherSets(FILM, MEDIA_SEEK_PLAY, 59.5);
    // Waiting for the label makes sure that the end has been reached before the test claims that
    // no state was sent.
    ASSERT_TRUE(waitUntil([&] { return showsEndLabel(); }));
    savePicture("media-end");
    teacherSets(FILM, MEDIA_PLAY);
    EXPECT_FALSE(showsEndLabel());
    EXPECT_TRUE(server.received(STATE).empty());
}

TEST_F(SharedMediaTest, StatesAndClosesActOnTheFileThatTheyName) {
    addMedia(FILM, "color=red:160x90:5");
    // The lime of ffmpeg is pure green, which Qt calls green; ffmpeg's own green is darker.
    addMedia(OTHER_FILM, "color=lime:160x90:5");
    enter();
    for (const auto& [id, colour] : {std::pair(FILM, Qt::red), {OTHER_FILM, Qt::green}, {FILM, Qt::red}}) {
        teacherSets(id, MEDIA_PLAY);
        EXPECT_TRUE(comesToShow(colour));
    }
    // The first film is playing again, so closing the other one must not touch it.
    teacherSets(OTHER_FILM, MEDIA_CLOSE);
    EXPECT_TRUE(isLike(pixel(centreOf(*area())), Qt::red));
    EXPECT_TRUE(showsBar());

    classroom.removeFile(FILM);
    sync();
    EXPECT_FALSE(player().id());
    teacherSets(OTHER_FILM, MEDIA_PLAY);
    // Being moved into a group ends the film, just as the removal of its file did.
    classroom.regroup({{SELF}});
    sync();
    EXPECT_FALSE(player().id());
    EXPECT_FALSE(showsBar());
}

TEST_F(SharedMediaTest, AnAudioFileSoundsUnderTheMusicAnimationUntilTheLogout) {
    addMedia(SONG, "sine=500:r=8000", FileType::AUDIO);
    enter();
    // The tap is set up before the song starts and listens for the 500 Hz tone that the file is
    // made of.
    const MixerTap loudspeaker;
    teacherSets(SONG, MEDIA_PLAY);
    EXPECT_TRUE(waitUntil([&] { return loudspeaker.hears(500); }));
    const auto music = findAllIn<MovieClip>(*area()).at(0);
    EXPECT_TRUE(isShown(*music) && music->isPlaying());

    teacherSets(SONG, MEDIA_PAUSE, 20);
    EXPECT_FALSE(music->isPlaying());
    logOut();
    EXPECT_FALSE(player().id());
}

TEST_F(SharedMediaTest, AFileThatCannotBePlayedRaisesAnAlertWhoseButtonClosesIt) {
    QFile::remove(addMedia(FILM, RED_THEN_BLUE));
    // Here the playlist stays and one of its segments is missing, so the failure comes later than
    // for the first film, which has no playlist at all.
    QFile::remove(QFileInfo(addMedia(OTHER_FILM, RED_THEN_BLUE)).path() + "/playlist10.ts");
    classroom.files[SONG] = {.id = SONG, .type = FileType::AUDIO, .path = "no marker"};
    enter();
    auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    for (const int id : {FILM, OTHER_FILM, SONG}) {
        // Without this, front() would be the alert of the file before.
        alerts.clear();
        teacherSets(id, MEDIA_SEEK_PLAY, 18.5);
        ASSERT_TRUE(waitUntil([&] { return !alerts.empty(); })) << id;
        EXPECT_EQ(alerts.front().vo.depictStr, LanguageUtil::getText(574));
        alerts.front().vo.typeArr.at(0).callBack();
        EXPECT_FALSE(player().id());
        EXPECT_FALSE(showsBar());
    }
}

TEST_F(SharedMediaTest, APlaylistThatNamesItselfRaisesTheAlertWithinFifteenSeconds) {
    const SharedFile& file = classroom.files[FILM] = rehearsal::mediaFile(FILM, FileType::VIDEO, "Loop");
    const QString playlist = rehearsal::playlistFile(nginx, MEDIA, file);
    // The path on disk, less the web folder, is the address to serve. The playlist names itself as
    // its only variant, so following it leads back to the same place each time.
    nginx.serve(playlist.mid(nginx.webFolder().size()), "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nplaylist.m3u8\n");
    enter();
    const auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    teacherSets(FILM, MEDIA_PLAY);
    advance(15s);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.front().vo.depictStr, LanguageUtil::getText(574));
}

TEST_F(SharedMediaTest, ConfirmingAnOldAlertLeavesTheNextFileAlone) {
    classroom.files[SONG] = {.id = SONG, .type = FileType::AUDIO, .path = "no marker"};
    addMedia(FILM, "color=red:160x90:5");
    enter();
    const auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    teacherSets(SONG, MEDIA_PLAY);
    teacherSets(FILM, MEDIA_PLAY);
    // This button belongs to the song's alert. By now the film has taken the player over, and it
    // must stay.
    alerts.at(0).vo.typeArr.at(0).callBack();
    EXPECT_EQ(player().id(), FILM);
}

TEST_F(SharedMediaTest, TheBarTakesNoInputButItsRequestsWorkForTechnicalSupport) {
    addMedia(FILM, RED_THEN_BLUE);
    enter({.role = UserRoleType::TECH_SUPPORT});
    teacherSets(FILM, MEDIA_PAUSE, 30);
    ASSERT_TRUE(comesToShow(Qt::blue));
    const QPointF thumb = centreOf(*find<VqPlayerBarLineView>());
    drag(thumb, thumb - QPointF(200, 0));
    sync();
    EXPECT_EQ(player().currentTime(), 30);
    // Has to be checked before the events below, which do send states.
    EXPECT_TRUE(server.received(STATE).empty());

    MediaPlayerEvent seek{MediaPlayerEvent::SEEK, FILM};
    seek.seektime = 4;
    raise(seek);
    EXPECT_EQ(player().currentTime(), 4);
    raise(MediaPlayerEvent{MediaPlayerEvent::REPALYER, FILM});
    // The answers are expected in the order of the requests: a seek while paused stays paused at 4
    // s, and a replay starts from 0.
    for (const auto& [status, time] : {std::pair(MEDIA_SEEK_PAUSE, 4), {MEDIA_PLAY, 0}})
        EXPECT_TRUE(server.waitFor(STATE).payload.startsWith(Payload{}.i32(FILM).i8(codeOf(status)).f32(time).bytes()));
}

} // namespace
} // namespace velquo::test
