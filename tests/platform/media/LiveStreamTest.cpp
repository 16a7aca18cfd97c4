/*
 * Sends camera and microphone through a local RTMP server and back, and checks the pictures,
 * sounds, status codes and the release of devices and threads. The devices are files named in the
 * current settings, one stream publishes them and others play them, and outside publishers are
 * ffmpeg processes. Streams from newStream() write status codes and I/O errors into one shared
 * list. So reports() cannot tell which stream spoke, and a code already in the list satisfies it
 * at once. The last test needs no server and checks how device settings are clamped.
 */
#include "platform/media/LiveStream.h"

#include "platform/device/Settings.h"
#include "platform/media/Camera.h"
#include "platform/media/Microphone.h"
#include "platform/media/Sound.h"
#include "platform/media/Video.h"
#include "platform/media/threads/Worker.h"
#include "support/Heap.h"
#include "support/MediaTools.h"
#include "support/Nginx.h"
#include "support/StageTest.h"
#include "support/Waiting.h"

#include <QDir>

namespace velquo::test {
namespace {

class LiveStreamTest : public StageTest {
protected:
    std::shared_ptr<LiveStream> newStream() {
        auto stream = make<LiveStream>(connection);
        stream->onStatus = [this](const NetStatus& status) { statuses << status.code; };
        stream->onIoError = [this](const QString& text) { statuses << text; };
        return stream;
    }

    std::shared_ptr<LiveStream> play(const QString& name) {
        auto stream = newStream();
        stream->play(name);
        return stream;
    }

    std::shared_ptr<Camera> cameraOn(const QString& source) {
        // The setting has to name the file before available() is asked. A camera made earlier
        // keeps its own file, which lets a test hold a red and a blue one together.
        Settings::current().camera = files.video(source);
        return make<Camera>(Camera::available().at(0));
    }

    std::shared_ptr<Microphone> microphoneOn(const QString& source) {
        Settings::current().microphone = files.sound(source);
        auto microphone = Microphone::find(Microphone::Kind::ENHANCED);
        // Suppression and silence detection are off, since a steady test tone could pass for
        // noise.
        microphone->setSettings({.noiseSuppressionLevel = 0, .silenceLevel = 0, .framesPerPacket = 1});
        return microphone;
    }

    // The name is always guest, so tests drop the returned pointer of one publisher before they
    // start the next.
    auto publishOutside(const QString& arguments) { return publishWithFfmpeg(arguments, nginx.rtmpUrl() + "/guest"); }
    bool reports(const QString& code) {
        return waitUntil([&] { return statuses.contains(code); });
    }
    static bool comesToShow(const VideoSource& source, QColor colour) {
        return waitUntil([&] { return shows(source.picture(), colour); });
    }

    Nginx nginx;
    DeviceFiles files;
    // Declared after nginx, which has to exist first to give the address.
    std::shared_ptr<MediaConnection> connection = connectTo(nginx.rtmpUrl());
    QStringList statuses;
};

TEST_F(LiveStreamTest, CarriesTheCroppedCameraToAVideoNodeAndFollowsAChangeOfMode) {
    // Green in the middle square, red at both sides.
    const auto camera = cameraOn("color=red:320x120,drawbox=92:0:136:120:lime:fill");
    for (const auto& h264 : {std::optional<H264Settings>(), std::optional(H264Settings{"baseline", "2.1"})}) {
        // A square cut from 320x120 keeps the middle 120 columns, from 100 to 220. The green box
        // covers 92 to 228, which leaves 8 columns at either side for inexact scaling before any
        // red shows.
        camera->setMode({200, 200}, 15);
        const QString name = h264 ? "mp4:me" : "20240610@251@7@video@1";
        const auto played = play(name);
        const auto video = stage->addChild(make<Video>(QSizeF(100, 100)));
        video->attach(played);

        const auto published = newStream();
        published->publish(name, h264);
        ASSERT_TRUE(reports("NetStream.Publish.Start"));
        published->attachCamera(camera);
        ASSERT_TRUE(comesToShow(*played, Qt::green));
        EXPECT_EQ(played->videoSize(), QSize(200, 200));
        // These points lie close to the edges, where a picture squeezed instead of cropped would
        // be red. At x = 101, just outside the video's width of 100, the white stage has to show.
        EXPECT_TRUE(isLike(pixel({1, 50}), Qt::green));
        EXPECT_TRUE(isLike(pixel({98, 98}), Qt::green));
        EXPECT_EQ(pixel({101, 50}), 0xFFFFFFu);

        // Codes from the start would satisfy the wait below at once. Emptying the list also makes
        // the next round wait for a start of its own.
        statuses.clear();
        camera->setMode({100, 100}, 15);
        EXPECT_TRUE(reports("NetStream.Video.DimensionChange"));
        EXPECT_EQ(played->videoSize(), QSize(100, 100));

        played->close();
        EXPECT_EQ(pixel({50, 50}), 0xFFFFFFu);
    }
}

TEST_F(LiveStreamTest, RunsTheCameraAndItsPreviewOnlyWhileItIsPublished) {
    const auto camera = cameraOn("color=blue");
    const auto stream = newStream();
    stream->attachCamera(camera);
    // Attaching alone must not switch the camera on; it takes publish() as well.
    EXPECT_FALSE(camera->isCapturing());
    stream->publish("me");
    stage->addChild(make<Video>())->attach(camera);
    EXPECT_TRUE(waitUntil([&] { return isLike(pixel({50, 50}), Qt::blue); }));

    stream->close();
    // Checked without waiting, so close() has to stop the camera before it returns.
    EXPECT_FALSE(camera->isCapturing());
    EXPECT_EQ(pixel({50, 50}), 0xFFFFFFu);
}

TEST_F(LiveStreamTest, ResumesHiddenVideoAtTheNextKeyFrameWhichComesEverySecond) {
    const auto red = cameraOn("color=red");
    const auto blue = cameraOn("color=blue");
    for (const auto& camera : {red, blue}) {
        camera->setMode({64, 64}, 2);
        // At 2 pictures a second, 300 pictures would take 150 s, so the key frame every second
        // cannot come from this setting.
        camera->setKeyFrameInterval(300);
    }
    const auto published = newStream();
    published->publish("me");
    published->attachCamera(red);
    const auto hidden = play("me");
    const auto witness = play("me");
    ASSERT_TRUE(comesToShow(*hidden, Qt::red));

    hidden->receiveVideo(false);
    published->attachCamera(blue);
    // The witness goes on receiving, so its blue picture proves that the change has passed through
    // the server while the hidden stream still shows red.
    ASSERT_TRUE(comesToShow(*witness, Qt::blue));
    EXPECT_TRUE(shows(hidden->picture(), Qt::red));
    hidden->receiveVideo(true);
    EXPECT_TRUE(comesToShow(*hidden, Qt::blue));
}

TEST_F(LiveStreamTest, CarriesAVoiceAtTheChosenVolumesAndAlmostNothingInSilence) {
    const auto microphone = microphoneOn("sine=500");
    const auto published = newStream();
    published->publish("me");
    published->attachAudio(microphone);
    // The tone should arrive at about 0.125 × 0.71 = 0.088, so the 0.07 asked for below leaves
    // some room for losses on the way.
    const MixerTap loudspeaker;
    const auto played = play("me");
    // The tone has an eighth of full scale, and loses 3 dB by going to two channels.
    ASSERT_TRUE(waitUntil([&] { return loudspeaker.strengthOf(500) > 0.07 && played->audioBytesPerSecond() > 2000; }));
    EXPECT_GT(microphone->activityLevel(), 50);

    // Each volume is turned back up before the next one goes down, so every silence has a single
    // cause. The global volume would also outlast this test if it stayed at 0.
    played->setVolume(0);
    EXPECT_TRUE(waitUntil([&] { return loudspeaker.misses(500); }));
    played->setVolume(1);
    EXPECT_TRUE(waitUntil([&] { return loudspeaker.hears(500); }));
    setGlobalSoundVolume(0);
    EXPECT_TRUE(waitUntil([&] { return loudspeaker.misses(500); }));
    setGlobalSoundVolume(1);

    // Silence now begins at the source. The stream has to go on, but with at most 600 bytes a
    // second where the tone took more than 2,000.
    microphone->setGain(0);
    const MediaTime muted = MediaClock::now();
    // A rate of 0 would be a stall, and the first moments may be one.
    EXPECT_TRUE(waitUntil([&] {
        const double rate = played->audioBytesPerSecond();
        return MediaClock::now() - muted > 2s && rate > 0 && rate <= 600 && loudspeaker.misses(500);
    }));
    microphone->setGain(50);
    EXPECT_TRUE(waitUntil([&] { return loudspeaker.hears(500); }));
    // The stream stays published, so detaching alone has to release the microphone, and at once.
    published->attachAudio(nullptr);
    EXPECT_FALSE(microphone->isCapturing());
}

TEST_F(LiveStreamTest, WaitsForItsPublisherAndOutlivesOnesThatVanishOrSendRubbish) {
    const MixerTap loudspeaker;
    // Playing begins before anyone publishes the name.
    const auto played = play("guest");
    const auto isPlayed = [&](QColor colour, int hertz) {
        return waitUntil([&] { return shows(played->picture(), colour) && loudspeaker.hears(hertz); });
    };

    auto guest = publishOutside("-f lavfi -i color=red -f lavfi -i sine=500 -c:v flv -c:a libspeex -ar 16000");
    EXPECT_TRUE(isPlayed(Qt::red, 500));
    guest.reset();
    // Changes both codecs as well as colour and tone, so the stream that plays has to switch its
    // decoders between publishers.
    guest = publishOutside("-f lavfi -i color=blue -f lavfi -i sine=1000 -c:v libx264 -tune zerolatency -c:a aac");
    EXPECT_TRUE(isPlayed(Qt::blue, 1000));

    for (const char* codecs : {"-c:v libx264 -pix_fmt yuv420p -c:a aac", "-c:v flv -c:a libspeex -ar 16000"}) {
        guest.reset();
        // The noise filter damages packets after they are encoded, so the decoders get broken data
        // in both pairs of codecs. The limit of two seconds lets the process end by itself, which
        // the wait below needs.
        guest = publishOutside(QString("-f lavfi -i testsrc -f lavfi -i sine -t 2 -bsf noise=amount=40 ") + codecs);
        ASSERT_TRUE(waitUntil([&] { return guest->state() == QProcess::NotRunning; }));
    }
    // No earlier guest had this colour or tone, so a picture left over from before cannot pass the
    // check.
    guest = publishOutside("-f lavfi -i color=lime -f lavfi -i sine=1500 -c:v flv -c:a libspeex -ar 16000");
    EXPECT_TRUE(isPlayed(Qt::green, 1500));
}

TEST_F(LiveStreamTest, FailsWhenTheServerStopsAndReleasesItsDevice) {
    const auto camera = cameraOn("color=red");
    const auto published = newStream();
    published->publish("me");
    published->attachCamera(camera);
    const auto played = play("me");
    ASSERT_TRUE(comesToShow(*played, Qt::red));

    nginx.stop();
    // Two codes are awaited because a publishing and a playing stream share the list.
    EXPECT_TRUE(reports("NetStream.Failed"));
    EXPECT_TRUE(reports("NetStream.Play.Failed"));
    EXPECT_FALSE(camera->isCapturing());
    // Nothing closes the streams here, so the failure itself has to end their threads.
    EXPECT_TRUE(waitUntil([] { return Worker::runningCount() == 0; }));
}

TEST_F(LiveStreamTest, ReportsANameThatIsTakenAndADeviceThatDoesNotWork) {
    const auto first = newStream();
    first->publish("me");
    ASSERT_TRUE(reports("NetStream.Publish.Start"));
    const auto second = newStream();
    second->publish("me");
    EXPECT_TRUE(reports("NetStream.Failed"));

    // A file with sound alone poses as the camera, so opening it fails, and the error text lands
    // in the same list as the codes.
    Settings::current().camera = files.sound("sine");
    first->attachCamera(make<Camera>(Camera::available().at(0)));
    EXPECT_TRUE(reports("Camera: The file has no video"));
}

TEST_F(LiveStreamTest, TwoHundredOpensAndClosesLeaveNothingBehind) {
    constexpr int ROUNDS = 200;
    // The rounds leave 45 to 65 KB more in use, which the allocator keeps in its caches while the live objects stay
    // the same. A leaked options dictionary, about the smallest thing that an open allocates, adds 1 KB a round.
    constexpr std::size_t ALLOWED_GROWTH_PER_ROUND = 600;
    const auto camera = cameraOn("color=red");
    const auto microphone = microphoneOn("sine=500");
    const auto published = newStream();
    const auto played = newStream();
    const auto useOnce = [&](int round) {
        // Three names in rotation keep a round from publishing the name of the round before, which
        // the server might still hold.
        const QString name = QString::number(round % 3);
        played->play(name);
        published->publish(name);
        published->attachCamera(camera);
        published->attachAudio(microphone);
        // Some rounds get as far as sound and picture, and the others end at every stage before.
        if (round % 20 == 0)
            EXPECT_TRUE(waitUntil([&] { return !played->picture().isNull() && played->audioBytesPerSecond() > 0; }));
        else
            std::ignore = waitUntil([] { return false; }, std::chrono::milliseconds(round % 20));
        // Rounds 1 to 200 meet each remainder of 20 ten times, so each wait from 1 to 19 ms is
        // tried ten times, and sound and picture are reached ten times too.
        played->close();
        published->close();
    };
    const auto resources = [] {
        EXPECT_TRUE(waitUntil([] { return Worker::runningCount() == 0; }));
        // On Linux these folders have an entry for each thread and each open descriptor. The
        // System filter is needed because links to sockets and pipes point to no real file.
        // Constant entries such as the dots are in both counts and cancel out.
        return QDir("/proc/self/task").count() + QDir("/proc/self/fd", {}, {}, QDir::AllEntries | QDir::System).count();
    };

    // Round 0 gets as far as sound and picture, so what is set up once and then kept is already in
    // the counts taken next.
    useOnce(0);
    const auto before = resources();
    // 200 rounds of 600 bytes allow 120,000, above the 65 KB of the caches and below the 200 KB
    // that a leak of 1 KB a round would add.
    const std::size_t allowedBytes = heapInUse() + ROUNDS * ALLOWED_GROWTH_PER_ROUND;
    for (int round = 1; round <= ROUNDS; ++round)
        useOnce(round);
    EXPECT_TRUE(waitUntil([&] { return resources() <= before; }));
    EXPECT_LE(heapInUse(), allowedBytes);
}

TEST(DeviceSettings, AreClampedToTheirRanges) {
    const auto camera = make<Camera>(Camera::Description{});
    camera->setMode({-5, 99'999}, NOT_A_NUMBER);
    camera->setQuality(-1, 500);
    camera->setKeyFrameInterval(0);
    // The size goes to the ends 16 and 1920, and a rate that is no number becomes 1, although
    // comparisons with it are false. The 100 comes from the 500 and the 0 from the -1, so the
    // settings hold these two in the opposite order to setQuality().
    EXPECT_EQ(camera->settings(), (CameraSettings{{16, 1920}, 1, 100, 0, 1}));

    const auto microphone = make<Microphone>(Microphone::Description{}, Microphone::Kind::PLAIN);
    microphone->setSettings({.gain = 900, .encodeQuality = -3, .noiseSuppressionLevel = 20, .framesPerPacket = 0});
    const MicrophoneSettings& now = microphone->settings();
    // The noise suppression of 20 comes down to 0, the upper end of its range, while the quality
    // of -3 goes up to 0, the lower end of its own.
    EXPECT_EQ(std::tie(now.gain, now.encodeQuality, now.noiseSuppressionLevel, now.framesPerPacket),
              std::tuple(100, 0, 0, 1));
}

} // namespace
} // namespace velquo::test
