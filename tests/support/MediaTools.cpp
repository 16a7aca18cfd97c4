/*
 * Makes test media with ffmpeg, publishes and probes streams, and measures pictures and sound:
 * colours within a tolerance, and the amplitude of a single tone. MixerTap feeds the same tone
 * measurement with a short window of the blocks that the mixer hands to its subscribers. When a
 * wait runs out, connectTo throws, while probeStream returns a text that says so.
 */
#include "support/MediaTools.h"

#include "platform/base/Concat.h"
#include "platform/media/sound/Mixer.h"
#include "support/Waiting.h"

#include <complex>
#include <numbers>

namespace velquo::test {

QString DeviceFiles::make(const QString& source, int seconds, const QString& extension) {
    // The counter is raised before use, so the names run 1.nut, 2.wav and so on, and no two files
    // share a path.
    const QString path = folder_.filePath(concat(++count_, extension));
    runFfmpeg(concat("-f lavfi -i \"", source, "\" -t ", seconds), path);
    return path;
}

std::unique_ptr<ChildProcess> publishWithFfmpeg(const QString& arguments, const QString& url) {
    auto process = std::make_unique<ChildProcess>();
    // A keyframe at least every 5 frames lets a player that joins late start decoding soon.
    process->startFfmpeg(concat("-re ", arguments, " -g 5 -threads 1 -flush_packets 1 -f flv"), url);
    return process;
}

QString probeStream(const QString& url, const QString& entries) {
    ChildProcess probe;
    probe.start("ffprobe", {"-v", "error", "-analyzeduration", "1000000", "-select_streams", "0", "-show_entries",
                            "stream=" + entries, "-of", "default=noprint_wrappers=1", url});
    if (!waitUntil([&] { return probe.state() == QProcess::NotRunning; }, 60s))
        return "ffprobe found nothing";
    return QString::fromUtf8(probe.readAllStandardOutput()).simplified();
}

std::shared_ptr<MediaConnection> connectTo(const QString& url) {
    auto connection = velquo::make<MediaConnection>();
    connection->connect(url);
    if (!waitUntil([&] { return connection->connected(); }))
        throw std::runtime_error("Cannot connect to " + url.toStdString());
    return connection;
}

bool isLike(QColor colour, QColor expected) {
    // Each channel may be off by up to 23: (232, 0, 0) passes for pure red, (231, 0, 0) does not.
    return std::max({std::abs(colour.red() - expected.red()), std::abs(colour.green() - expected.green()),
                     std::abs(colour.blue() - expected.blue())}) < 24;
}

bool shows(const QImage& picture, QColor expected) {
    return !picture.isNull() && isLike(picture.pixelColor(picture.rect().center()), expected);
}

// In short pieces, so that a gap which shifts the phase does not cancel the tone.
double strengthOf(double hertz, std::span<const Sample> samples, SoundFormat format) {
    const std::size_t piece = format.samplesIn(20ms);
    const auto channels = static_cast<std::size_t>(format.channels);
    double total = 0;
    int pieces = 0;
    // A remainder shorter than 20 ms is left out, so sound shorter than one piece gives 0.
    for (; samples.size() >= piece; samples = samples.subspan(piece), ++pieces) {
        std::complex<double> sum;
        // Steps by whole frames, so only the first channel is measured.
        for (std::size_t at = 0; at < piece; at += channels)
            sum +=
                std::polar(1.0, 2 * std::numbers::pi * hertz * format.durationOf(at).count()) * (samples[at] / 32768.0);
        // A sine of amplitude A adds up to about A/2 per frame, and a piece has piece / channels
        // frames; doubling and dividing by the frames gives A back, about 0.5 for a tone at half
        // scale.
        total += 2 * std::abs(sum) * format.channels / static_cast<double>(piece);
    }
    return pieces == 0 ? 0 : total / pieces;
}

MixerTap::MixerTap()
    : subscription_(Mixer::instance().output.subscribe([latest = latest_](const Samples& block) {
          // The lambda shares ownership of the samples and does not touch the MixerTap itself.
          const auto samples = latest->lock();
          samples->insert(samples->end(), block.begin(), block.end());
          // Keeps the newest 200 ms, or everything while less has come in.
          const auto kept = static_cast<std::ptrdiff_t>(std::min(samples->size(), MIXER_FORMAT.samplesIn(200ms)));
          samples->erase(samples->begin(), samples->end() - kept);
      })) {}

double MixerTap::strengthOf(double hertz) const {
    return test::strengthOf(hertz, latest_->get(), MIXER_FORMAT);
}

} // namespace velquo::test
