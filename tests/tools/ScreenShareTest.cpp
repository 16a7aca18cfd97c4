/*
 * Checks when the client plays a screen that someone else shares, and when it stops. Child
 * processes publish streams of a single colour to the test's RTMP server, and either the state of
 * the room or an announcement tells the client which one to play. The colour in the middle of the
 * view then proves that frames arrive from the right sharer. The whole suite runs once for each of
 * two size classes.
 */
#include "ToolsTest.h"
#include "media/connection/IStreamService.h"
#include "media/stream/IStreamModel.h"
#include "platform/media/Video.h"
#include "rehearsal/lesson/ChildProcess.h"
#include "tools/screenshare/ScreenShareSprite.h"

namespace velquo::test {
namespace {

/// Publishes a screen of one colour for as long as it lives.
struct Sharer : rehearsal::ChildProcess {
    Sharer(const QString& url, const char* colour) {
        // "-re" publishes at natural speed, as a live source would. A key frame at every third of
        // ten frames a second lets a player that joins late start on a picture within about 0.3
        // seconds.
        startFfmpeg(concat("-re -f lavfi -i color=", colour, ":s=320x180:r=10 -c:v flv -g 3 -f flv"), url);
    }
};

class ScreenShare : public ToolScreenTest {
protected:
    void SetUp() override { classroom.rooms.at(1).tab = TopTabType::TAB_MEIDA; }

    void announce(const QString& stream, bool isOn, int roomId = 1) {
        server.send(Message::command({7, 11}, Payload{}.utf(stream).flag(isOn).i32(1920).i32(1080), TEACHER, roomId));
        sync();
    }

    std::shared_ptr<ScreenShareSprite> view() const { return find<ScreenShareSprite>(); }
    bool isPlayed(const QString& stream) const { return model<IStreamModel>().getStream(stream) != nullptr; }

    // The limits leave room for losses in coding. The test on green keeps the view's pale
    // background from passing as blue: 0xBFE0F7 has a blue of 247, but a green of 224.
    bool comesToShow(int (*channel)(QRgb)) {
        return waitUntil([&] {
            const QRgb seen = pixel(centreOf(*view()));
            return channel(seen) > 200 && qGreen(seen) < 60;
        });
    }
};

TEST_P(ScreenShare, PlaysFollowsAChangeOfSharerAndStops) {
    const Sharer teacher(nginx.rtmpUrl() + "/VelquoCam1", "red");
    const Sharer student(nginx.rtmpUrl() + "/VelquoCam20", "blue");
    enterClass();
    EXPECT_FALSE(model<IStreamService>().getNc("screenFMS"));

    announce("VelquoCam1", true);
    ASSERT_TRUE(comesToShow(qRed));
    const QRectF area = view()->localBounds();
    const QRectF picture = findAllIn<Video>(*view()).at(0)->bounds();
    // The stream is 16:9, yet it is shown at 4:3 across the full width and centred in height. That
    // leaves a strip at the top, where the pixel 3 units down still has the background's colour.
    EXPECT_NEAR(picture.width() / picture.height(), 4.0 / 3, 0.001);
    EXPECT_NEAR(picture.width(), area.width(), 1);
    EXPECT_NEAR(picture.center().y(), area.center().y(), 1);
    EXPECT_EQ(pixel(view()->localToGlobal({area.width() / 2, 3})), 0xBFE0F7U);
    look("share");

    // The first share is not announced as ended, so the change of name alone has to stop its
    // stream.
    announce("VelquoCam20", true);
    EXPECT_FALSE(isPlayed("VelquoCam1"));
    ASSERT_TRUE(comesToShow(qBlue));

    announce("", false);
    EXPECT_FALSE(isShown(*view()));
    EXPECT_FALSE(isPlayed("VelquoCam20"));
    // Ending the share drops the stream but keeps the connection.
    EXPECT_TRUE(model<IStreamService>().hasConnected("screenFMS"));
}

TEST_P(ScreenShare, ALatecomerSeesItExceptWhileInAGroup) {
    const Sharer teacher(nginx.rtmpUrl() + "/VelquoCam1", "red");
    // The room already carries the share at login, so no announcement is sent in this test.
    classroom.rooms.at(1).screenShare = "VelquoCam1";
    enterClass();
    ASSERT_TRUE(comesToShow(qRed));

    classroom.regroup({{SELF}});
    sync();
    EXPECT_FALSE(view()->visible());
    EXPECT_FALSE(isPlayed("VelquoCam1"));

    // Dissolving the groups has to bring the share back without a new announcement.
    classroom.regroup({});
    sync();
    EXPECT_TRUE(view()->visible());
    EXPECT_TRUE(isPlayed("VelquoCam1"));
}

TEST_P(ScreenShare, NeitherTheOwnNorAnotherRoomsIsPlayed) {
    classroom.rooms[2] = {.id = 2};
    classroom.rooms.at(1).screenShare = "VelquoCam5";
    enterClass();
    // The own user is in room 1, so neither announcement concerns the client: one is for room 2,
    // the other for a room that this test does not set up.
    announce("VelquoCam1", true, 2);
    announce("VelquoCam1", true, 9);
    EXPECT_FALSE(model<IStreamService>().getNc("screenFMS"));
    EXPECT_FALSE(isShown(*view()));
}

TEST_P(ScreenShare, EndsOnMovingToARoomWhereTheOwnUserShares) {
    classroom.rooms.at(1).screenShare = "VelquoCam1";
    classroom.rooms[2] = {.id = 2, .screenShare = "VelquoCam5"};
    enterClass();
    // Nothing is published in this test, so it waits for the view itself and not for a colour.
    ASSERT_TRUE(waitUntil([&] { return view()->visible(); }));

    classroom.move(SELF, 2);
    sync();
    ASSERT_EQ(self()->roomId(), 2);
    EXPECT_FALSE(view()->visible());
    EXPECT_FALSE(isPlayed("VelquoCam1"));
}

INSTANTIATE_TEST_SUITE_P(SizeClass, ScreenShare, testing::Values(1, 2));

} // namespace
} // namespace velquo::test
