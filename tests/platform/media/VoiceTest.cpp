/*
 * Checks the path of voice sound: clipping to the sample range, the jitter buffer, and the
 * processor that removes echo and noise. All tests work in frames of FRAME samples and simulate
 * time by counting them, so nothing waits for a real clock. The processor learns from the frames
 * it has seen, so its tests first run it in and only then measure.
 */
#include "platform/media/capture/VoiceProcessor.h"
#include "platform/media/sound/SampleQueue.h"

#include <random>

namespace velquo::test {
namespace {

const std::size_t FRAME = VOICE_FORMAT.samplesIn(VOICE_FRAME);

/// Feeds and drains the buffer in step, and counts the frames that came out short.
int gapsIn(JitterBuffer& buffer, Seconds time, int framesPerBurst = 1) {
    int gaps = 0;
    // Each round stands for one frame of time. With bursts of 10, ten frames arrive at rounds 0,
    // 10, 20 and so on, so supply matches demand only on average.
    for (int frame = 0; frame * VOICE_FRAME < time; ++frame) {
        if (frame % framesPerBurst == 0)
            buffer.push(Samples(FRAME * static_cast<std::size_t>(framesPerBurst)));
        gaps += buffer.take(FRAME).size() < FRAME;
    }
    return gaps;
}

TEST(Samples, AreClippedToTheirRangeTowardsZero) {
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    // Both infinities end at the limits, and NaN, which compares with nothing, becomes 0.
    const std::vector<std::pair<double, Sample>> cases{
        {12.7, 12},       {-12.7, -12},      {32767.9, 32767},    {40000, 32767},
        {-40000, -32768}, {INFINITE, 32767}, {-INFINITE, -32768}, {std::nan(""), 0},
    };
    for (const auto& [value, sample] : cases)
        EXPECT_EQ(clipped(value), sample) << value;
}

TEST(JitterBuffer, GetsRidOfTheBacklogOfAStallButKeepsItsTarget) {
    JitterBuffer buffer(VOICE_FORMAT);
    buffer.setTarget(100ms);
    gapsIn(buffer, 1s);
    // The stall: 3 s arrive at once on top of the steady feed. The excess has to go within the
    // next 1.1 s without a single short frame.
    buffer.push(Samples(VOICE_FORMAT.samplesIn(3s)));
    EXPECT_EQ(gapsIn(buffer, 1.1s), 0);
    EXPECT_NEAR(buffer.length().count(), 0.115, 0.02);
}

TEST(JitterBuffer, KeepsTheReserveThatBurstsNeed) {
    JitterBuffer buffer(VOICE_FORMAT);
    EXPECT_EQ(gapsIn(buffer, 10s, 10), 0);
}

class VoiceProcessorTest : public testing::Test {
protected:
    Samples noise(int amplitude) {
        Samples samples(FRAME);
        std::ranges::generate(samples, [&] { return std::uniform_int_distribution(-amplitude, amplitude)(random); });
        return samples;
    }

    static double energyOf(const Samples& samples) {
        // The 0.0 makes the sum a double. As an int it would overflow after some 180 samples of
        // noise at amplitude 6000, whose squares average 12 million.
        return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    }

    std::mt19937 random{1};
    VoiceProcessor processor;
};

TEST_F(VoiceProcessorTest, CancelsAnEchoUnlessAHeadsetIsWorn) {
    const auto leftOfEcho = [this](const QString& mode) {
        const MicrophoneSettings settings{.noiseSuppressionLevel = 0,
                                          .silenceLevel = 0,
                                          .voiceActivityDetection = false,
                                          .echoSuppression = true,
                                          .enhancedMode = mode};
        SampleQueue room;
        // Silence queued ahead delays the echo: what is played comes back 130 ms later.
        room.push(Samples(VOICE_FORMAT.samplesIn(130ms)));
        double heard = 0, sent = 0;
        for (int frame = 0; frame < 400; ++frame) {
            // Twelve loud frames, then eight nearly silent ones, as speech has pauses.
            const Samples played = noise(frame % 20 < 12 ? 6000 : 30);
            room.push(played);
            const Samples echo = room.take(FRAME);
            const Samples cleaned = processor.process(echo, played, settings);
            // The first 300 frames are for adapting; only the last 100 count.
            heard += frame < 300 ? 0 : energyOf(echo);
            sent += frame < 300 ? 0 : energyOf(cleaned);
        }
        // In decibels: -15 means that about 3% of the echo's energy is left, 0 that it passed
        // unchanged.
        return 10 * std::log10(sent / heard);
    };
    EXPECT_LT(leftOfEcho("fullDuplex"), -15);
    EXPECT_NEAR(leftOfEcho("headset"), 0, 1);
}

TEST_F(VoiceProcessorTest, TurnsRoomNoiseIntoSilenceAndLetsAVoiceThrough) {
    const MicrophoneSettings settings{.gain = 80, .noiseSuppressionLevel = -20, .silenceLevel = 0};
    // Serves both as the sound being played, so that there is no echo to cancel, and as the
    // silence expected back.
    const Samples nothing(FRAME);
    for (int frame = 0; frame < 100; ++frame)
        processor.process(noise(150), nothing, settings);
    EXPECT_EQ(processor.process(noise(150), nothing, settings), nothing);

    // The first loud frame is not judged, only the one after it.
    processor.process(noise(6000), nothing, settings);
    EXPECT_NE(processor.process(noise(6000), nothing, settings), nothing);
    EXPECT_GT(processor.activityLevel(), 60);
}

} // namespace
} // namespace velquo::test
