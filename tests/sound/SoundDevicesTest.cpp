// A program of its own, because it needs a sound server and the other tests need there to be none.

#include "platform/base/Concat.h"
#include "platform/media/LiveStream.h"
#include "platform/media/Microphone.h"
#include "platform/media/Sound.h"
#include "platform/media/capture/MicrophoneCapture.h"
#include "platform/media/threads/Worker.h"
#include "support/Nginx.h"
#include "support/SoundServer.h"
#include "support/Waiting.h"

namespace velquo::test {
namespace {

// Shares one sound server among its tests, started before the first and stopped after the last.
class SoundDevicesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<SoundServer>(); }
    static void TearDownTestSuite() {
        // Qt's sound engine can hang in its teardown when the server has gone first.
        EXPECT_TRUE(waitUntil([] { return Worker::runningCount() == 0; }));
        server.reset();
    }

    // Records what the server plays and measures it in blocks of 200 ms until one holds the tone
    // with a strength above 0.04. Returns false if none does before the wait gives up.
    static bool loudspeakerSounds(double hertz) {
        const auto recorder = server->record();
        Samples heard(VOICE_FORMAT.samplesIn(200ms));
        const auto bytes = static_cast<qint64>(heard.size() * sizeof(Sample));
        return waitUntil([&] {
            // Reads only once a whole block is there, so that no samples of an earlier block are
            // measured again.
            return recorder->bytesAvailable() >= bytes &&
                   recorder->read(reinterpret_cast<char*>(heard.data()), bytes) &&
                   strengthOf(hertz, heard, VOICE_FORMAT) > 0.04;
        });
    }

    static inline std::unique_ptr<SoundServer> server;
};

TEST_F(SoundDevicesTest, PlayedStreamsSoundOnTheLoudspeaker) {
    Nginx nginx;
    const auto stream = make<LiveStream>(connectTo(nginx.rtmpUrl()));
    // Each codec has its own pitch, so a rest of the first stream cannot pass for the second.
    for (const auto& [codec, hertz] : {std::pair("libspeex -ar 16000", 500), {"aac", 1500}}) {
        const auto guest =
            publishWithFfmpeg(concat("-f lavfi -i sine=", hertz, " -c:a ", codec), concat(nginx.rtmpUrl(), "/", hertz));
        stream->play(toText(hertz));
        EXPECT_TRUE(loudspeakerSounds(hertz)) << codec;
    }
}

TEST_F(SoundDevicesTest, TheMicrophoneHearsTheRoom) {
    DeviceFiles files;
    const auto tone = make<Sound>();
    tone->loadFile(files.sound("sine=1000"));
    const auto playing = tone->play({}, 1000);

    const auto microphone = Microphone::find(Microphone::Kind::PLAIN);
    ASSERT_TRUE(microphone);
    // Noise suppression may treat a steady tone as noise and remove it.
    microphone->setSettings({.noiseSuppressionLevel = 0});
    // Shared with the callback, which may still run while the test ends, and atomic because it can
    // be written while the wait reads it.
    const auto strength = std::make_shared<std::atomic<double>>();
    const auto capture = microphone->capture();
    // Has to live until the wait is over, as it keeps the callback subscribed.
    const Subscription listening = capture->channel().captured.subscribe(
        [strength](const CapturedSound& sound) { *strength = strengthOf(1000, sound.samples, VOICE_FORMAT); });
    EXPECT_TRUE(waitUntil([&] { return *strength > 0.04; }));
}

} // namespace
} // namespace velquo::test
