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

TEST(StreamNames, FollowTheRuleThatAllClientsShare) {
    const auto at = [](QDate date, QTime time) { return toText(QDateTime(date, time).toMSecsSinceEpoch()); };
    // Whatever the time zone, one of the two lies on another day in UTC, unless it is UTC.
    const QString night = at({2024, 3, 5}, {0, 10});
    const QString evening = at({2024, 3, 5}, {23, 50});
    EXPECT_EQ(StreamUtil::getStreamId(night, "251", 7, VIDEO, "1", 61), "20240305@61@251@7@video@1");
    EXPECT_EQ(StreamUtil::getStreamId(evening, "251", 7, AUDIO, "2", 0), "20240305@251@7@audio@1");
    EXPECT_EQ(StreamUtil::getStreamId(evening, "251", 7, VIDEO, "2"), "20240305@251@7@video@2");
    EXPECT_EQ(StreamUtil::getStreamId(evening, "352", 7, AUDIO), "20240305@352@7@audio@0");
}

class StreamRegistryTest : public ClientTest {
protected:
    IStreamService& service() { return model<IStreamService>(); }
    IStreamModel& streams() { return model<IStreamModel>(); }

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
    service().connect(nginx.rtmpUrl(), "x", [&] { calls << "first"; });
    service().connect(nginx.rtmpUrl(), "x", [&] { calls << concat("second after ", successes.size()); });
    ASSERT_TRUE(waitUntil([&] { return service().hasConnected("x"); }));
    EXPECT_THAT(calls, testing::ElementsAre("second after 1"));
    advance(10s);
    EXPECT_TRUE(errors.empty());

    nginx.stop();
    ASSERT_TRUE(waitUntil([&] { return errors.size() == 1; }));
    EXPECT_TRUE(service().getNc("x"));
    EXPECT_FALSE(service().hasConnected("x"));

    service().reTryConnect("x");
    ASSERT_TRUE(waitUntil([&] { return errors.size() == 2; }));
    service().reTryConnect("x");
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_FALSE(service().getNc("x"));
}

TEST_F(StreamRegistryTest, ASilentServerCountsAsFailedAfterSixSeconds) {
    launch();
    const auto& errors = record<NetConnectEvent>(NetConnectEvent::ERROR);
    swallow(NetConnectEvent::ERROR);
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    service().connect(concat("rtmp://127.0.0.1:", silent.serverPort(), "/live"), "x");
    advance(5.9s);
    EXPECT_TRUE(errors.empty());
    advance(0.2s);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(StreamRegistryTest, ReusesClosedStreamsOnTheirOwnConnectionButNoPlayedVideo) {
    launch();
    const auto audioNc = connectTo(nginx.rtmpUrl());
    const auto videoNc = connectTo(nginx.rtmpUrl());
    const auto voice = open(audioNc, "a", AUDIO);
    raise(NetStreamSettingEvent{NetStreamSettingEvent::CHANGE, "a", StreamConst::VOLUME, "0.5"});
    EXPECT_EQ(open(audioNc, "a", AUDIO), voice);
    EXPECT_EQ(voice->volume(), 0.5);

    streams().closeStream("a");
    EXPECT_FALSE(streams().getStream("a"));
    const auto video = open(videoNc, "v", VIDEO);
    EXPECT_NE(video, voice);
    EXPECT_EQ(open(audioNc, "b", AUDIO), voice);
    EXPECT_EQ(voice->volume(), 1);
    EXPECT_EQ(voice->workingOn, "audio_play");

    streams().closeAll();
    EXPECT_NE(open(videoNc, "v", VIDEO), video);
    streams().reset();
    EXPECT_NE(open(audioNc, "b", AUDIO), voice);
}

TEST_F(StreamRegistryTest, OnIosAClosedStreamStaysRegisteredAndMuted) {
    launch({.system = DeviceSystem::IOS_PAD});
    const auto nc = connectTo(nginx.rtmpUrl());
    const auto voice = open(nc, "a", AUDIO);
    streams().closeStream("a");
    EXPECT_EQ(streams().getStream("a"), voice);
    EXPECT_EQ(voice->volume(), 0);

    streams().attachAudio("a", nullptr);
    EXPECT_EQ(open(nc, "a", AUDIO), voice);
    EXPECT_EQ(voice->volume(), 1);
}

TEST_F(StreamRegistryTest, AFailedStreamCanBeOpenedAgain) {
    launch();
    const auto& errors = record<NetStreamEvent>(NetStreamEvent::ERROR);
    open(connectTo(nginx.rtmpUrl()), "v", VIDEO);
    nginx.stop();
    ASSERT_TRUE(waitUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors.front().id, "v");

    nginx.start();
    const auto guest = publishWithFfmpeg("-f lavfi -i color=red", nginx.rtmpUrl() + "/v");
    const auto stream = open(connectTo(nginx.rtmpUrl()), "v", VIDEO);
    EXPECT_TRUE(waitUntil([&] { return shows(stream->picture(), Qt::red); }));
}

} // namespace
} // namespace velquo::test
