/*
 * Opens, reuses and closes live streams, keyed by id. Opening takes an idle stream made on the
 * same connection where there is one, gives it the new setting and handlers, and registers it
 * before it starts. The handlers lead a failure through onStatus or onIoError into closeStream,
 * then out as an error event. A stream counts as working while its workingOn text is not empty,
 * which decides whether an open is refused and whether attaching, pausing or receiving has an
 * effect.
 */
#include "media/stream/StreamModel.h"

#include "app/device/HardWareDevice.h"
#include "app/log/Logger.h"
#include "media/stream/Stream.h"
#include "service/constants/StreamConstants.h"

#include <algorithm>

namespace velquo {

// An id that is still working is refused, not replaced, so a caller must close it first.
void StreamModel::openStream(const std::shared_ptr<MediaConnection>& nc, const StreamSettingVO& setting) {
    const QString id = setting.streamId;
    if (const auto busy = workingStream(id)) {
        Logger::error_w(id + "已存在，未执行open操作， workOn=" + busy->workingOn);
        return;
    }
    Logger::log_v("=====openStreamStart====");
    interrupted_.erase(id);
    const auto stream = takeIdleStream(id, nc);
    stream->newSetting(setting);
    // A reused stream may still hold the handlers of its former id, so both are replaced before it
    // opens. One that served "a" and is reopened as "b" then reports under "b".
    stream->onStatus = {this, [this, id](const NetStatus& status) { onStatus(id, status); }};
    stream->onIoError = {this, [this, id](const QString& text) { onIoError(id, text); }};
    // onStatus and onIoError look the stream up with at(), which throws for an unknown id, so the
    // entry must exist before open can report anything.
    streams_[id] = stream;
    stream->open();
}

void StreamModel::closeStream(const QString& id) {
    interrupted_.erase(id);
    const auto stream = getStream(id);
    if (!stream) {
        Logger::log_v("stream " + id + " not found!");
        return;
    }
    stream->distroy();
    // On iOS the stream is muted and stays registered under its id, where takeIdleStream can find
    // it at the next open; elsewhere it leaves the map.
    if (HardWareDevice::isIos()) {
        stream->changeVolume(0);
        return;
    }
    // A card keeps a surface for each video stream that it has shown, so those are never given another name.
    if (stream->meidaType() != Stream::VIDEO || stream->streamType() != Stream::PLAY)
        closedStreams_.push_back(stream);
    streams_.erase(stream->id());
    Logger::log_v("stream " + stream->id() + " closed!");
}

void StreamModel::closeAll(Pool pool) {
    // Walks a copy, because closeStream erases from the map.
    for (const auto& [id, stream] : std::map(streams_))
        closeStream(id);
    if (pool == Pool::EMPTY)
        closedStreams_.clear();
    interrupted_.clear();
}

void StreamModel::reset() {
    for (const auto& [id, stream] : std::exchange(streams_, {}))
        stream->distroy();
    closedStreams_.clear();
    interrupted_.clear();
}

void StreamModel::dispose(const QString& id) {
    // Fetched before closing, since closeStream may move it to the pool. The two erasures then
    // cover the pool and the entry that iOS leaves behind.
    const auto stream = getStream(id);
    closeStream(id);
    streams_.erase(id);
    std::erase(closedStreams_, stream);
}

void StreamModel::togglePause(const QString& id) {
    if (const auto stream = workingStream(id))
        stream->togglePause();
}

void StreamModel::receiveVideo(const QString& id, bool flag) {
    if (const auto stream = workingStream(id))
        stream->receiveVideo(flag);
}

void StreamModel::streamSetting(const QString& id, const QString& propety, const QString& value) {
    const auto stream = getStream(id);
    if (stream && propety == StreamConst::VOLUME) {
        stream->changeVolume(toNumber(value));
    } else if (stream && propety == StreamConst::BUFF_TIME) {
        Logger::log_fc("audio", "StreamModel 调语音 bufferTime=" + value);
        stream->changeBufferTime(toNumber(value));
    }
    Logger::log_v(concat("stream ", id, " ", propety, "=", value));
}

std::shared_ptr<Stream> StreamModel::getStream(const QString& id) const {
    const auto found = streams_.find(id);
    return found == streams_.end() ? nullptr : found->second;
}

bool StreamModel::isLive(const QString& id) const {
    const auto stream = workingStream(id);
    return stream && stream->connection()->connected();
}

std::shared_ptr<Stream> StreamModel::attachAudio(const QString& id, std::shared_ptr<Microphone> mic) {
    const auto stream = workingStream(id);
    if (stream) {
        stream->attachAudio(std::move(mic));
        stream->markFlowing();
        Logger::log_v("workingOn：" + stream->workingOn);
        Logger::log_v(id + stream->bufferText());
    }
    return stream;
}

std::shared_ptr<Stream> StreamModel::attachCamera(const QString& id, std::shared_ptr<Camera> cam) {
    const auto stream = workingStream(id);
    if (stream) {
        stream->attachCamera(std::move(cam));
        stream->markFlowing();
        Logger::log_v("workingOn：" + stream->workingOn);
    }
    return stream;
}

std::shared_ptr<Stream> StreamModel::workingStream(const QString& id) const {
    const auto stream = getStream(id);
    return stream && !stream->workingOn.isEmpty() ? stream : nullptr;
}

// Expects that the id is not working. The entry kept under the same id goes first, then the oldest
// pooled stream; either must belong to nc, or a new one is made.
std::shared_ptr<Stream> StreamModel::takeIdleStream(const QString& id, const std::shared_ptr<MediaConnection>& nc) {
    if (const auto idle = getStream(id); idle && idle->connection() == nc)
        return idle;
    const auto pooled = std::ranges::find(closedStreams_, nc, &Stream::connection);
    if (pooled == closedStreams_.end()) {
        Logger::log_v("new stream!");
        return make<Stream>(nc);
    }
    auto stream = std::move(*pooled);
    closedStreams_.erase(pooled);
    Logger::log_v(concat("reuse stream", closedStreams_.size()));
    return stream;
}

void StreamModel::onStatus(const QString& id, const NetStatus& status) {
    Logger::log_v(id + "  " + status.code + streams_.at(id)->bufferText());
    if (status.code == NetStatus::STREAM_FAILED || status.code == NetStatus::PLAY_FAILED)
        onIoError(id, status.description);
    else if (status.code == NetStatus::DIMENSION_CHANGE)
        dispatch(NetStreamEvent{NetStreamEvent::DIMENSIONCHANGE, id});
}

// Left open, a failed stream would stay busy and refuse every later open.
void StreamModel::onIoError(const QString& id, const QString& text) {
    Logger::error_w(id + "  " + text);
    // Must be read before closeStream, which may erase the entry that at() needs.
    const bool isInterrupted = !streams_.at(id)->connection()->connected();
    closeStream(id);
    if (isInterrupted) {
        // Set after closeStream, which clears this mark.
        interrupted_.insert(id);
        // Streams are reused only on the connection that they were made on, and that one is gone.
        std::erase_if(closedStreams_, [](const auto& closed) { return !closed->connection()->connected(); });
    }
    // Sent last, when wasInterrupted already answers for this failure.
    dispatch(NetStreamEvent{NetStreamEvent::ERROR, id});
}

} // namespace velquo
