/*
 * Runs at most one publisher or subscriber, made anew for each use and located by the connection's
 * address and the stream's name. Each use has a number, raised before the old transport is torn
 * down, and wrapped handlers compare it to drop late news. Devices and playback settings are kept
 * here, so they can be set before a use begins and are handed over when it starts. When the
 * connection ends, the stream closes itself.
 */
#include "platform/media/LiveStream.h"

#include "platform/media/live/Publisher.h"
#include "platform/media/live/StreamLocation.h"
#include "platform/media/live/Subscriber.h"
#include "platform/media/threads/Posted.h"

namespace velquo {
namespace {

constexpr Seconds MAX_BUFFER_TIME = 10s;

} // namespace

LiveStream::LiveStream(std::shared_ptr<MediaConnection> connection) : connection_(std::move(connection)) {}

LiveStream::~LiveStream() = default;

template <typename News>
Callback<const News&> LiveStream::whileInUse(Callback<const News&> LiveStream::* handler) {
    // The member is looked up when the news arrives, so a handler assigned after the wrapping is
    // still heard.
    return {this, [this, handler, use = use_](const News& news) {
                if (use == use_)
                    (this->*handler)(news);
            }};
}

void LiveStream::publish(const QString& name, const std::optional<H264Settings>& h264) {
    if (!begin(NetStatus::STREAM_FAILED))
        return;
    publisher_ = std::make_unique<Publisher>(streamLocation(connection_->address(), name), h264,
                                             whileInUse(&LiveStream::onStatus), whileInUse(&LiveStream::onIoError));
    // Devices attached earlier had no publisher to go to; this hands their captures over.
    attachCamera(camera_);
    attachAudio(microphone_);
}

void LiveStream::attachCamera(std::shared_ptr<Camera> camera) {
    camera_ = std::move(camera);
    if (publisher_)
        publisher_->attach(camera_ ? camera_->capture() : nullptr);
}

void LiveStream::attachAudio(std::shared_ptr<Microphone> microphone) {
    microphone_ = std::move(microphone);
    if (publisher_)
        publisher_->attach(microphone_ ? microphone_->capture() : nullptr);
}

void LiveStream::play(const QString& name) {
    if (begin(NetStatus::PLAY_FAILED)) {
        subscriber_ = std::make_unique<Subscriber>(streamLocation(connection_->address(), name), playback_, openFeed(),
                                                   whileInUse(&LiveStream::onStatus));
    }
}

// Buffer time and volume outlast closing. A new publish() or play() only stops the transport, so
// devices, pause and the choice of video carry over.
void LiveStream::close() {
    stopTransport();
    camera_.reset();
    microphone_.reset();
    playback_.paused = false;
    playback_.receivesVideo = true;
}

void LiveStream::setPaused(bool paused) {
    playback_.paused = paused;
    applyPlayback();
}

void LiveStream::receiveVideo(bool isOn) {
    playback_.receivesVideo = isOn;
    applyPlayback();
}

void LiveStream::setBufferTime(Seconds time) {
    // Zero, negative and NaN times all give no delay; 25 s gives 10 s.
    playback_.bufferTime = time > Seconds{} ? std::min(time, MAX_BUFFER_TIME) : Seconds{};
    applyPlayback();
}

void LiveStream::setVolume(double volume) {
    playback_.volume = clampedVolume(volume);
    applyPlayback();
}

double LiveStream::audioBytesPerSecond() const {
    return subscriber_ ? subscriber_->audioBytesPerSecond() : 0;
}

Seconds LiveStream::audioBufferLength() const {
    return subscriber_ ? subscriber_->audioBufferLength() : Seconds{};
}

bool LiveStream::begin(const QString& failureCode) {
    // The earlier use ends even if the connection is down and no new one can start.
    stopTransport();
    if (!connection_->connected()) {
        posted(whileInUse(&LiveStream::onStatus))({failureCode, "The connection is down"});
        return false;
    }
    // Listening again replaces the earlier entry, so a stream used many times is still told once.
    connection_->whenEnded({this, &LiveStream::onConnectionEnded});
    return true;
}

void LiveStream::onConnectionEnded(MediaConnection::Ending ending) {
    if (!publisher_ && !subscriber_)
        return;
    // Read before close(), which drops the publisher.
    const QString code = publisher_ ? NetStatus::STREAM_FAILED : NetStatus::PLAY_FAILED;
    close();
    // Wrapped after close(), which raises the use number and would otherwise silence this. An
    // ending made on this side goes unreported.
    if (ending == MediaConnection::Ending::LOST)
        posted(whileInUse(&LiveStream::onStatus))({code, "The connection was lost"});
}

void LiveStream::onVideoSizeChanged() {
    onStatus({NetStatus::DIMENSION_CHANGE});
}

void LiveStream::stopTransport() {
    // Raised first, so that whatever the old transport reports while it is destroyed is already
    // out of date.
    ++use_;
    publisher_.reset();
    subscriber_.reset();
    closeFeed();
    clearPicture();
}

void LiveStream::applyPlayback() {
    if (subscriber_)
        subscriber_->apply(playback_);
}

} // namespace velquo
