/*
 * Moves samples between Qt's audio devices and the rest of the sound code, in loops that block
 * their thread until a stop is requested. Playing polls the sink for room and pulls that many
 * blocks from the mixer; without a working device a second loop pulls blocks at the same pace and
 * drops them. Recording polls the source and hands on each batch, but reports a failure by
 * throwing. Both device loops pump an event loop of their own once a round.
 */
#include "platform/media/sound/SoundDevices.h"

#include "platform/media/codec/MediaError.h"
#include "platform/media/sound/Mixer.h"
#include "platform/media/threads/Worker.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QEventLoop>
#include <QMediaDevices>

namespace velquo {
namespace {

// In the mixer's format a block is 480 frames, 960 samples or 1920 bytes.
constexpr Seconds BLOCK = 10ms;
constexpr Seconds POLL_PERIOD = 10ms;
constexpr Seconds OUTPUT_BUFFER = 80ms;
constexpr Seconds INPUT_BUFFER = 20ms;
/// After a longer hold-up, such as a suspended machine, the lost time is not made up for.
constexpr Seconds MAX_CATCH_UP = 200ms;

QAudioFormat toQt(SoundFormat format) {
    QAudioFormat converted;
    converted.setSampleRate(format.rate);
    converted.setChannelCount(format.channels);
    converted.setSampleFormat(QAudioFormat::Int16);
    return converted;
}

qsizetype bytesIn(SoundFormat format, Seconds time) {
    return static_cast<qsizetype>(format.samplesIn(time)) * qsizetype{sizeof(Sample)};
}

// An underrun only means that the mix came too late for a moment, so the device is kept.
bool isBroken(QAudio::Error error) {
    return error != QAudio::NoError && error != QAudio::UnderrunError;
}

void playOnDevice(const QAudioDevice& device, Mixer& mixer, const std::stop_token& stop) {
    QEventLoop events;
    QAudioSink sink(device, toQt(MIXER_FORMAT));
    sink.setBufferSize(bytesIn(MIXER_FORMAT, OUTPUT_BUFFER));
    QIODevice* output = sink.start();
    mixer.latency = OUTPUT_BUFFER;

    const qsizetype blockBytes = bytesIn(MIXER_FORMAT, BLOCK);
    while (output && !isBroken(sink.error()) && sleepFor(POLL_PERIOD, stop)) {
        // Only whole blocks are written: 5000 free bytes take two, and the other 1160 wait for a
        // later round.
        for (auto blocks = sink.bytesFree() / blockBytes; blocks > 0; --blocks)
            output->write(reinterpret_cast<const char*>(mixer.mix(MIXER_FORMAT.samplesIn(BLOCK)).data()), blockBytes);
        events.processEvents();
    }
}

void playIntoNothing(Mixer& mixer, const std::stop_token& stop) {
    for (MediaTime due = MediaClock::now(); sleepUntil(due, stop); due += BLOCK) {
        // A device that failed has left its own latency behind.
        mixer.latency = Seconds{};
        mixer.mix(MIXER_FORMAT.samplesIn(BLOCK));
        // After a hold-up of 5 s the due time moves up to 200 ms ago, so some 20 blocks follow at
        // once rather than 500.
        due = std::max<MediaTime>(due, MediaClock::now() - MAX_CATCH_UP);
    }
}

} // namespace

void playMix(Mixer& mixer, const std::stop_token& stop) {
    if (const QAudioDevice device = QMediaDevices::defaultAudioOutput(); !device.isNull())
        playOnDevice(device, mixer, stop);
    // This is also reached after a stop, and then ends before it mixes anything.
    playIntoNothing(mixer, stop);
}

void recordDevice(const QByteArray& deviceId, const std::function<void(const Samples&)>& deliver,
                  const std::stop_token& stop) {
    const QList<QAudioDevice> devices = QMediaDevices::audioInputs();
    const auto device = std::ranges::find(devices, deviceId, &QAudioDevice::id);
    if (device == devices.end())
        throw MediaError("The microphone is gone");

    QEventLoop events;
    QAudioSource source(*device, toQt(VOICE_FORMAT));
    source.setBufferSize(bytesIn(VOICE_FORMAT, INPUT_BUFFER));
    QIODevice* input = source.start();
    while (sleepFor(POLL_PERIOD, stop)) {
        if (!input || isBroken(source.error()))
            throw MediaError("The microphone cannot be read");
        Samples samples(VOICE_FORMAT.samplesIn(MAX_CATCH_UP));
        const qint64 bytes = input->read(reinterpret_cast<char*>(samples.data()), bytesIn(VOICE_FORMAT, MAX_CATCH_UP));
        // A failed read returns -1, which counts as no bytes; the listener then gets an empty
        // batch.
        samples.resize(static_cast<std::size_t>(std::max<qint64>(bytes, 0)) / sizeof(Sample));
        deliver(samples);
        events.processEvents();
    }
}

} // namespace velquo
