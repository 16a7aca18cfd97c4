/*
 * Checks how streams are named, how named media connections are opened, lost and retried, and how
 * the registry keeps and reuses streams. The naming tests need only a time zone. The others launch
 * a client, connect it to a local nginx and follow the connection and stream events it raises,
 * stepping the clock where delays matter.
 */
#include "app/device/HardWareDevice.h"
#include "media/connection/StreamService.h"
#include "media/stream/IStreamModel.h"
#include "media/stream/Stream.h"
#include "media/stream/StreamEvents.h"
#include "media/stream/StreamUtil.h"
#include "platform/base/Concat.h"
#include "service/constants/StreamConstants.h"
#include "support/ClientTest.h"
#include "support/MediaTools.h"
#include "support/Nginx.h"
#include "support/Waiting.h"

#include <QTcpServer>

namespace velquo::test {
namespace {

using enum StreamMedia;
using enum StreamDirection;

/// Puts the process into a time zone, given as a POSIX rule so that it needs no zone files, for the length of a scope.
class TimeZoneScope {
public:
    // Remembers whether TZ was set at all as well as its value, because an empty TZ and an unset
    // one mean different things.
    explicit TimeZoneScope(const char* rule) : previous_(qgetenv("TZ")), hadOne_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", rule);
        // The C library keeps its own copy of the zone, so it has to be told to read the variable
        // again, here and after the restore.
        tzset();
    }
    ~TimeZoneScope() {
        if (hadOne_)
            qputenv("TZ", previous_);
        else
            qunsetenv("TZ");
        tzset();
    }
    // A copy would restore the zone a second time, possibly in the middle of another scope.
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    QByteArray previous_;
    bool hadOne_;
};

TEST(StreamNames, FollowTheRuleThatAllClientsShare) {
    // POSIX counts hours west of UTC as positive, so "CST-8" is eight hours ahead of UTC.
    const TimeZoneScope china{"CST-8"};
    const QString evening = "1709639400000"; // 2024-03-05 11:50 UTC, 19:50 in China
    // The organisation, 61 here, comes second in the name. When it is 0 or not given, that part is
    // left out altogether, as in the names below.
    EXPECT_EQ(StreamUtil::getStreamId(evening, "251", 7, VIDEO, "1", 61), "20240305@61@251@7@video@1");
    // The "2" does not reach the end of an audio name, which has 1 here, while the video name
    // below does end in 2.
    EXPECT_EQ(StreamUtil::getStreamId(evening, "251", 7, AUDIO, "2", 0), "20240305@251@7@audio@1");
    EXPECT_EQ(StreamUtil::getStreamId(evening, "251", 7, VIDEO, "2"), "20240305@251@7@video@2");
    EXPECT_EQ(StreamUtil::getStreamId(evening, "352", 7, AUDIO), "20240305@352@7@audio@0");
}

struct LocalDate {
    const char* zone;
    const char* time;
    const char* date;
};

TEST(StreamNames, TakeTheDateOfTheDevicesOwnTimeZone) {
    // Peers far from UTC start the day before or after it.
    const LocalDate dates[] = {
        {"CST-8", "1709582400000", "20240305"},    // 2024-03-04 20:00 UTC
        {"HST10", "1709604000000", "20240304"},    // 2024-03-05 02:00 UTC
        {"<+14>-14", "1718038800000", "20240611"}, // 2024-06-10 17:00 UTC
        {"UTC0", "1709582400000", "20240304"},
    };
    // For example, 20:00 UTC on 4 March is 04:00 on the 5th at "CST-8", while 02:00 UTC on the 5th
    // is still 16:00 on the 4th at "HST10".
    for (const auto& [zone, time, date] : dates) {
        const TimeZoneScope scope{zone};
        EXPECT_EQ(StreamUtil::getStreamId(time, "251", 7, VIDEO).section(u'@', 0, 0), QString{date}) << zone;
    }
}

class StreamRegistryTest : public ClientTest {
protected:
    IStreamService& service() { return model<IStreamService>(); }
    IStreamModel& streams() { return model<IStreamModel>(); }

    // Opens a stream for playing and returns what the registry then holds under the id, so
    // comparing two results tells whether a stream was reused.
    std::shared_ptr<Stream> open(const std::shared_ptr<MediaConnection>& nc, const QString& id, StreamMedia media) {
        streams().openStream(nc, StreamUtil::newStreamSettingVO(id, media, PLAY));
        return streams().getStream(id);
    }

    Nginx nginx;
};

TEST_F(StreamRegistryTest, OnlyTheLastConnectOfANameCountsAndALostOneStaysRegistered) {
    launch();
    const auto& successes = record<NetConnectEvent>(NetConnectEvent::SUCCESS);
    const auto& errors = record<NetConnectEvent>(NetConnectEvent::ERROR);
    swallow(NetConnectEvent::ERROR);
    QStringList calls;
    // The second connect under the same name replaces this one, so this callback must never run.
    service().connect(nginx.rtmpUrl(), "x", [&] { calls << "first"; });
    // The count is read when the callback runs. "second after 1" therefore means one success in
    // all, raised before the callback.
    service().connect(nginx.rtmpUrl(), "x", [&] { calls << concat("second after ", successes.size()); });
    ASSERT_TRUE(waitUntil([&] { return service().hasConnected("x"); }));
    EXPECT_THAT(calls, testing::ElementsAre("second after 1"));
    // Longer than the six seconds after which an unanswered connection fails, so a timeout left
    // over from the replaced attempt would show up here.
    advance(10s);
    EXPECT_TRUE(errors.empty());

    nginx.stop();
    ASSERT_TRUE(waitUntil([&] { return errors.size() == 1; }));
    // The lost connection stays registered so that it can be retried by name.
    EXPECT_TRUE(service().getNc("x"));
    EXPECT_FALSE(service().hasConnected("x"));

    service().reTryConnect("x");
    ASSERT_TRUE(waitUntil([&] { return errors.size() == 2; }));
    // The first retry fails after a while, the second at once: the third error is there without
    // waiting, and the name is given up.
    service().reTryConnect("x");
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_FALSE(service().getNc("x"));
}

TEST_F(StreamRegistryTest, ALostConnectionIsOpenedAgainAtGrowingIntervalsUntilItIsBack) {
    launch();
    const auto& errors = record<NetConnectEvent>(NetConnectEvent::ERROR);
    const auto& losses = record<NetConnectEvent>(NetConnectEvent::INTERRUPTED);
    const auto& returns = record<NetConnectEvent>(NetConnectEvent::RESTORED);
    swallow(NetConnectEvent::ERROR);
    service().connect(nginx.rtmpUrl(), "x");
    ASSERT_TRUE(waitUntil([&] { return service().hasConnected("x"); }));
    nginx.stop();
    ASSERT_TRUE(waitUntil([&] { return errors.size() == 1; }));

    // Steps the clock, and notes when a new connection is tried; a refused one fails at once.
    Seconds elapsed{};
    std::vector<double> attempts;
    const auto stepUntil = [&](Seconds end) {
        while (elapsed < end) {
            // A new attempt is recognised by a new connection object under the name.
            const auto tried = service().getNc("x");
            // Taken before the clock moves, because the attempt may already fail during that step.
            const auto failures = errors.size();
            advance(50ms);
            elapsed += 50ms;
            if (service().getNc("x") == tried)
                continue;
            // Rounds to the step of 0.05 s, so that the sums of many small steps compare exactly
            // with the expected times.
            attempts.push_back(std::round(elapsed.count() * 20) / 20);
            // The outcome must be in before the clock moves on, since the next delay is counted
            // from the failure; otherwise the times would shift with the speed of the machine.
            std::ignore = waitUntil([&] { return errors.size() > failures || service().hasConnected("x"); });
        }
    };
    stepUntil(10s);
    // The delays are 0.25, 0.5 and 1 s, then 2 s each time: 0.25 + 0.5 = 0.75, + 1 = 1.75, + 2 =
    // 3.75. The loss is announced once, not at each failed attempt.
    EXPECT_THAT(attempts, testing::ElementsAre(0.25, 0.75, 1.75, 3.75, 5.75, 7.75, 9.75));
    EXPECT_EQ(losses.size(), 1u);
    EXPECT_TRUE(returns.empty());

    nginx.start();
    // The next attempt is due at 11.75 s, just inside this limit, and finds the server running.
    stepUntil(12s);
    EXPECT_TRUE(service().hasConnected("x"));
    EXPECT_EQ(returns.size(), 1u);
}

TEST_F(StreamRegistryTest, ASilentServerCountsAsFailedAfterSixSeconds) {
    launch();
    const auto& errors = record<NetConnectEvent>(NetConnectEvent::ERROR);
    swallow(NetConnectEvent::ERROR);
    // The system accepts the TCP connection for a listening socket, but nobody answers the RTMP
    // handshake, so only the time limit can end the attempt.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    service().connect(concat("rtmp://127.0.0.1:", silent.serverPort(), "/live"), "x");
    advance(5.9s);
    EXPECT_TRUE(errors.empty());
    // This makes 6.1 s in all, just past the limit.
    advance(0.2s);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(StreamRegistryTest, ReusesClosedStreamsOnTheirOwnConnectionButNoPlayedVideo) {
    launch();
    const auto audioNc = connectTo(nginx.rtmpUrl());
    const auto videoNc = connectTo(nginx.rtmpUrl());
    const auto voice = open(audioNc, "a", AUDIO);
    raise(NetStreamSettingEvent{NetStreamSettingEvent::CHANGE, "a", StreamConst::VOLUME, "0.5"});
    // Opening an id that is already open gives the same stream and leaves its volume at 0.5.
    EXPECT_EQ(open(audioNc, "a", AUDIO), voice);
    EXPECT_EQ(voice->volume(), 0.5);

    streams().closeStream("a");
    EXPECT_FALSE(streams().getStream("a"));
    // The closed voice is waiting for reuse but belongs to the other connection, so the video must
    // get a new stream.
    const auto video = open(videoNc, "v", VIDEO);
    EXPECT_NE(video, voice);
    // On its own connection the closed stream is taken up again under another name, with the
    // volume back at 1 so that nothing of the former use carries over.
    EXPECT_EQ(open(audioNc, "b", AUDIO), voice);
    EXPECT_EQ(voice->volume(), 1);
    EXPECT_EQ(voice->workingOn, "audio_play");

    streams().closeAll();
    // A stream that has played video is not taken up again, even for the same id and connection.
    EXPECT_NE(open(videoNc, "v", VIDEO), video);
    // Unlike closeAll(), this also lets go of the closed streams kept for reuse, so the voice is a
    // new object.
    streams().reset();
    EXPECT_NE(open(audioNc, "b", AUDIO), voice);
}

TEST_F(StreamRegistryTest, OnIosAClosedStreamStaysRegisteredAndMuted) {
    launch({.system = DeviceSystem::IOS_PAD});
    const auto nc = connectTo(nginx.rtmpUrl());
    const auto voice = open(nc, "a", AUDIO);
    streams().closeStream("a");
    // On iOS closing only mutes the stream; elsewhere the id would now give null.
    EXPECT_EQ(streams().getStream("a"), voice);
    EXPECT_EQ(voice->volume(), 0);

    streams().attachAudio("a", nullptr);
    // Opening the id again finds the same stream and has to undo the mute.
    EXPECT_EQ(open(nc, "a", AUDIO), voice);
    EXPECT_EQ(voice->volume(), 1);
}

TEST_F(StreamRegistryTest, AFailedStreamCanBeOpenedAgain) {
    launch();
    const auto& errors = record<NetStreamEvent>(NetStreamEvent::ERROR);
    open(connectTo(nginx.rtmpUrl()), "v", VIDEO);
    nginx.stop();
    // The stream fails with its connection but has not been closed, so its id may still be taken
    // when it is opened again.
    ASSERT_TRUE(waitUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors.front().id, "v");

    nginx.start();
    const auto guest = publishWithFfmpeg("-f lavfi -i color=red", nginx.rtmpUrl() + "/v");
    // Uses a new connection with the same id. The red picture shows that the new stream really
    // plays and that the failed one does not stand in its way.
    const auto stream = open(connectTo(nginx.rtmpUrl()), "v", VIDEO);
    EXPECT_TRUE(waitUntil([&] { return shows(stream->picture(), Qt::red); }));
}

} // namespace
} // namespace velquo::test
