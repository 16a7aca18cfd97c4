/*
 * Checks how the audio and video binders connect a user's streams to a card on screen. Both
 * binders belong to one user id and take up events for that id only; a single FakeCard stands in
 * for the sound meter, the volume slider and the video area, and notes what it is told. Tests
 * raise update and close events, move the slider or change the user id, and then look at the card
 * and the stream.
 */
#include "media/binders/UserAudio.h"
#include "media/binders/UserVideo.h"
#include "media/stream/Stream.h"
#include "platform/device/Settings.h"
#include "platform/media/Microphone.h"
#include "platform/wiring/Context.h"
#include "support/ClientTest.h"
#include "support/MediaTools.h"
#include "support/Nginx.h"
#include "support/Waiting.h"

namespace velquo::test {
namespace {

constexpr int ANN = 20;
constexpr int BEN = 21;

struct FakeCard : ISoundPlaySp, IVqSetUserAudio, IVqSetUserVideo {
    void play() override { isMetering = true; }
    void stop() override { isMetering = false; }
    void playMc(double value) override { levels.push_back(value); }
    // The binder hands over its callback here, and tests call it to act as a user moving the
    // slider.
    void onSilerUpdate(Callback<double> callback) override { moveSlider = std::move(callback); }
    void onSetSilerValue(double) override {}
    void showVideo(std::shared_ptr<VideoSource> source) override {
        // An empty source is noted differently from a removal, so a test can tell which of the two
        // the binder used.
        videoCalls << (source ? "show" : "show nothing");
        video = std::move(source);
    }
    void removeVideo() override {
        videoCalls << "remove";
        video = nullptr;
    }
    void updateVideoVisible(bool shown) override { videoCalls << (shown ? "area shown" : "area hidden"); }

    bool isMetering = false;
    std::vector<double> levels;
    Callback<double> moveSlider;
    std::shared_ptr<VideoSource> video;
    /// What the video area was told, in order.
    QStringList videoCalls;
};

class BindersTest : public ClientTest {
protected:
    BindersTest() {
        // The binders need the context view of a launched client as their parent.
        launch();
        Container& host = injector().contextView();
        audio = host.addChild(make<UserAudio>());
        audio->setUserId(ANN);
        audio->setSoundPlaySp(card);
        audio->setUserAudioView(card);
        video = host.addChild(make<UserVideo>());
        video->setUserId(ANN);
        video->setUserVideoView(card);
    }

    std::shared_ptr<FakeCard> card = std::make_shared<FakeCard>();
    std::shared_ptr<UserAudio> audio;
    std::shared_ptr<UserVideo> video;
};

TEST_F(BindersTest, MetersAPlayedVoiceFasterTheLouderItIs) {
    Nginx nginx;
    const auto guest =
        publishWithFfmpeg("-f lavfi -i sine -c:a libspeex -ar 16000 -cbr_quality 10", nginx.rtmpUrl() + "/a");
    const auto stream = make<Stream>(connectTo(nginx.rtmpUrl()));
    stream->play("a");
    // Metering depends on the data rate, so sound has to be flowing before the stream is handed
    // over.
    ASSERT_TRUE(waitUntil([&] { return stream->audioBytesPerSecond() > 4000; }));

    raise(UserAudioEvent{UserAudioEvent::UPDATE, ANN, stream});
    advance(0.21s);
    EXPECT_THAT(card->levels, testing::ElementsAre(100, testing::Gt(0)));
    raise(UserAudioEvent{UserAudioEvent::CLOSE, ANN});
    advance(1s);
    EXPECT_EQ(card->levels.size(), 2u);
    EXPECT_FALSE(card->isMetering);
}

TEST_F(BindersTest, AReboundCardLetsGoOfPictureMeterAndVolume) {
    const auto stream = make<Stream>(make<MediaConnection>());
    raise(UserAudioEvent{UserAudioEvent::UPDATE, BEN, stream});
    // The card belongs to the other user, so this stream must not start its meter.
    EXPECT_FALSE(card->isMetering);
    raise(UserAudioEvent{UserAudioEvent::UPDATE, ANN, stream});
    raise(UserVideoEvent{UserVideoEvent::UPDATE, ANN, stream});
    // Setting the same id again must not cut the connections that are already there.
    audio->setUserId(ANN);
    video->setUserId(ANN);
    card->moveSlider(50);
    // The slider runs to 100 and the volume of a stream to 1, so 50 becomes 0.5.
    EXPECT_EQ(stream->volume(), 0.5);
    EXPECT_TRUE(card->isMetering && card->video);

    audio->setUserId(BEN);
    video->setUserId(BEN);
    card->moveSlider(10);
    // The slider now serves a user without a stream; the 10 must not reach the old one.
    EXPECT_EQ(stream->volume(), 0.5);
    EXPECT_FALSE(card->isMetering || card->video);

    const auto microphone = make<Microphone>(Microphone::Description{}, Microphone::Kind::PLAIN);
    raise(UserAudioEvent{UserAudioEvent::UPDATE, BEN, microphone});
    card->moveSlider(30);
    // A microphone takes the slider's value as its gain unchanged, not divided by 100.
    EXPECT_EQ(microphone->settings().gain, 30);

    card->videoCalls.clear();
    raise(UserVideoEvent{UserVideoEvent::UPDATE, BEN, stream});
    // The exchange empties the list, so the next check sees only what follows.
    EXPECT_THAT(std::exchange(card->videoCalls, {}), testing::ElementsAre("show", "area shown"));
    raise(UserVideoEvent{UserVideoEvent::UPDATE, BEN});
    // An update without a stream has to remove the video rather than show an empty one.
    EXPECT_THAT(card->videoCalls, testing::ElementsAre("remove"));
    EXPECT_FALSE(card->video);
}

} // namespace
} // namespace velquo::test
