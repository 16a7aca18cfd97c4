/*
 * Plays a user's sound and picture in real time by feeding raw data to ffmpeg processes. A timer
 * compares the elapsed time with the number of frames performed and makes up the difference. Each
 * frame takes the next slice of the pending speech, sends it to the voice encoder and draws the
 * mouth from the same slice, which keeps the lips in step. Speech itself comes from a further
 * ffmpeg process that say() starts.
 */
#include "rehearsal/lesson/Performer.h"

#include "platform/base/Concat.h"

#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>

namespace velquo::rehearsal {
namespace {

constexpr int FRAME_RATE = 16;
constexpr int SIDE = 352;
constexpr int SAMPLE_RATE = 16'000;
// 16000 / 16 = 1000 samples of two bytes, so 2000 bytes go with each picture.
constexpr qsizetype SOUND_BYTES_PER_FRAME = SAMPLE_RATE / FRAME_RATE * sizeof(qint16);

const QString RAW_SOUND = concat("-f s16le -ar ", SAMPLE_RATE, " -ac 1");
const QString RAW_PICTURES =
    concat("-f rawvideo -pixel_format bgr0 -video_size ", SIDE, "x", SIDE, " -framerate ", FRAME_RATE);
// A key frame at least every 8 frames lets a viewer who joins late see a picture within about half
// a second.
const QString VIDEO_CODEC = concat("-threads 1 -c:v flv -q:v 2 -g ", FRAME_RATE / 2);
constexpr auto LIVE_INPUT = " -probesize 32 -analyzeduration 0 -i - ";
constexpr auto LIVE_OUTPUT = " -flush_packets 1 -f flv";

// This relies on pictures with four bytes per pixel, which match bgr0 on a little-endian computer
// and leave no padding between rows.
QByteArray bytesOf(const QImage& picture) {
    return {reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()};
}

/// From silence, 0, to loud speech, about 1.
double loudness(const QByteArray& sound) {
    int peak = 0;
    for (qsizetype at = 0; at + 1 < sound.size(); at += 2)
        peak = std::max(peak, std::abs(qFromLittleEndian<qint16>(sound.data() + at)));
    return peak / 16'000.0;
}

} // namespace

Performer::Performer(Portrait looks, QString voice) : looks_(std::move(looks)), voice_(std::move(voice)) {
    sinceStart_.start();
    frameTimer_.callOnTimeout([this] { catchUp(); });
    // The timer fires every 31 ms, about twice per frame of 62.5 ms, so a late tick delays a frame
    // only a little.
    frameTimer_.start(1000 / FRAME_RATE / 2);
}

void Performer::publishVoice(const QString& url) {
    // Listeners tell speech from silence by the bit rate, so it must be variable.
    voiceEncoder_.emplace().startFfmpeg(RAW_SOUND + LIVE_INPUT + "-c:a libspeex -q:a 7" + LIVE_OUTPUT, url);
}

void Performer::publishCamera(const QString& url) {
    cameraEncoder_.emplace().startFfmpeg(RAW_PICTURES + LIVE_INPUT + VIDEO_CODEC + LIVE_OUTPUT, url);
}

void Performer::say(const QString& text) {
    // These characters have a meaning in the filter or the quoted argument around the text.
    // "Let's" is spoken as "Lets".
    static const QRegularExpression filterSyntax(R"([\\':;"])");
    const QString words = QString{text}.remove(filterSyntax);

    unspoken_.clear();
    ChildProcess& maker = speechMaker_.emplace();
    // The speech arrives in one piece when ffmpeg has finished; until then the frames carry
    // silence.
    QObject::connect(&maker, &QProcess::finished, &maker,
                     [this, &maker] { unspoken_ = maker.readAllStandardOutput(); });
    maker.startFfmpeg(concat("-f lavfi -i \"flite=voice=", voice_, ":text='", words, "'\" ", RAW_SOUND), "-");
}

void Performer::recordVideo(const Portrait& looks, const QString& path) {
    QByteArray frames;
    // 64 frames last 4 seconds, a whole number of periods of the swaying and the blinking, so the
    // first frame fits after the last.
    for (int frame = 0; frame < 4 * FRAME_RATE; ++frame)
        frames += bytesOf(looks.frame(SIDE, {.seconds = double(frame) / FRAME_RATE}));
    runFfmpeg(RAW_PICTURES + " -i - " + VIDEO_CODEC, path, frames);
}

void Performer::catchUp() {
    const qint64 due = sinceStart_.elapsed() * FRAME_RATE / 1000;
    // After a long stall, such as a suspend, the lost time is skipped.
    frameCount_ = std::max(frameCount_, due - FRAME_RATE);
    for (; frameCount_ < due; ++frameCount_)
        performFrame();
}

void Performer::performFrame() {
    // The slice has exactly the length of a frame: longer speech is cut, and a short or empty rest
    // is filled with zeros, which are silence.
    const QByteArray sound = unspoken_.leftJustified(SOUND_BYTES_PER_FRAME, 0, true);
    // The speech moves on even if no encoder takes it, so a voice switched on in mid-sentence is
    // heard from there.
    unspoken_.remove(0, SOUND_BYTES_PER_FRAME);
    const auto isReady = [](const std::optional<ChildProcess>& encoder) {
        // An encoder that falls behind misses frames instead of filling the memory. A picture has
        // 352 x 352 x 4 = 495616 bytes, so 8 MiB hold about 17 of them, or one second.
        return encoder && encoder->state() == QProcess::Running && encoder->bytesToWrite() < (8 << 20);
    };
    if (isReady(voiceEncoder_))
        voiceEncoder_->write(sound);
    if (isReady(cameraEncoder_))
        cameraEncoder_->write(bytesOf(looks_.frame(SIDE, {double(frameCount_) / FRAME_RATE, loudness(sound)})));
}

} // namespace velquo::rehearsal
