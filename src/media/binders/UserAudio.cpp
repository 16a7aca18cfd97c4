/*
 * Measures the loudness of a stream or a microphone on a timer and passes it to a level meter.
 * `update` picks the source and starts the metering, `measure` then runs on each tick and sets the
 * pace of the next ones, and `stop` lets go of the source. Meter and slider are held weakly, so a
 * card that has gone is simply skipped.
 */
#include "media/binders/UserAudio.h"

#include "media/stream/Stream.h"
#include "platform/base/Numbers.h"
#include "platform/media/Microphone.h"

#include <algorithm>

namespace velquo {
namespace {

constexpr Seconds FIRST_PERIOD = 250ms;

/// Speech takes more bytes than silence: 600 a second are level 0, and 2,600 level 100.
double levelOfRate(double bytesPerSecond) {
    // A rate of 1,600 bytes gives 80 - 30 = 50.
    return std::clamp(bytesPerSecond / 20 - 30, 0.0, 100.0);
}

/// The louder, the livelier.
Seconds periodAt(double level) {
    // Level 0 gives 500 ms, level 50 gives 350 ms and level 100 gives 200 ms.
    return 500ms - std::chrono::milliseconds(toInt32(3 * level));
}

template <typename Source>
std::shared_ptr<Source> sourceAs(const SoundSource& value) {
    const auto* source = std::get_if<std::shared_ptr<Source>>(&value);
    return source ? *source : nullptr;
}

} // namespace

void UserAudio::setUserId(int userId) {
    if (std::exchange(userId_, userId) != userId)
        stop();
}

void UserAudio::update(const SoundSource& value) {
    if (const auto slider = slider_.lock())
        slider->onSilerUpdate({this, &UserAudio::changeVolume});
    stream_ = sourceAs<Stream>(value);
    // Remembered separately, so that `heardStream` can tell when the stream's id has changed.
    streamId_ = stream_ ? stream_->id() : QString();
    microphone_ = sourceAs<Microphone>(value);
    if (stream_ || microphone_)
        startMeter();
    else
        stop();
}

void UserAudio::stop() {
    timer_.stop();
    stream_.reset();
    microphone_.reset();
    if (const auto meter = meter_.lock())
        meter->stop();
}

void UserAudio::destroy() {
    stop();
    VqSprite::destroy();
}

void UserAudio::startMeter() {
    // A meter that is already running keeps the pace of its last level when the source is updated.
    if (!timer_.running())
        timer_.setPeriod(FIRST_PERIOD);
    measure();
    timer_.start();
    if (const auto meter = meter_.lock())
        meter->play();
}

void UserAudio::measure() {
    const double now = level();
    // At level 0 the meter gets no new value and the period stays as it was.
    if (const auto meter = meter_.lock(); meter && now > 0) {
        meter->playMc(now);
        timer_.setPeriod(periodAt(now));
    }
}

double UserAudio::level() const {
    if (const Stream* stream = heardStream())
        return levelOfRate(stream->audioBytesPerSecond());
    return microphone_ ? microphone_->activityLevel() : 0;
}

void UserAudio::changeVolume(double percent) {
    // The slider's 0 to 100 becomes a volume of 0 to 1 for a stream, while a microphone takes the
    // whole number as its gain.
    if (Stream* stream = heardStream())
        stream->setVolume(percent / 100);
    if (microphone_)
        microphone_->setGain(toInt32(percent));
}

Stream* UserAudio::heardStream() const {
    return stream_ && stream_->id() == streamId_ ? stream_.get() : nullptr;
}

} // namespace velquo
