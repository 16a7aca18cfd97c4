/*
 * Drives the HLS player and turns its callbacks into events on the bus. The callbacks are hooked
 * up in constructed(), which has to run before load() for the reports to arrive. Requests travel
 * the other way: MediaStreemCommand picks the player call by event type.
 */
#include "file/media/HLSModel.h"

#include "app/device/HardWareDevice.h"
#include "app/log/Logger.h"
#include "media/stream/StreamEvents.h"

#include <cmath>

namespace velquo {

void HLSModel::constructed() {
    player_->onLoaded = {this, &HLSModel::onLoaded};
    player_->onPosition = {this, &HLSModel::onPosition};
    player_->onComplete = {this, &HLSModel::onComplete};
    player_->onError = {this, &HLSModel::onError};
}

void HLSModel::load(const QString& url, int fileId) {
    id_ = fileId;
    player_->load(url);
    if (HardWareDevice::isIos())
        announce(MediaStreamEvent::LOADED, std::nullopt);
}

void HLSModel::seek(double offset) {
    // With a tolerance of 0.2, a player at 10 s ignores a seek to 10.1 and follows one to 10.5.
    if (std::abs(offset - currentTime()) > POSITION_TOLERANCE)
        player_->seek(Seconds(offset));
}

void HLSModel::setVolume(double value) {
    if (!HardWareDevice::isIos())
        player_->setVolume(value);
}

void HLSModel::close() {
    player_->close();
    // Without a value, id() equals no file's id, so SyncMediaCommand opens the file again instead
    // of steering an empty player.
    id_.reset();
}

void HLSModel::onLoaded(const MediaInfo& info) {
    Logger::log(concat("duration=", info.duration.count(), " size=", info.size.width(), "x", info.size.height()));
    // The duration goes out ahead of the size, because SyncMediaCommand drops a seek while
    // totalTime is not known.
    dispatch(NetStreamEvent{NetStreamEvent::DURATION, {}, info.duration.count()});
    announce(HardWareDevice::isIos() ? MediaStreamEvent::INFO : MediaStreamEvent::LOADED, info.size);
}

void HLSModel::onPosition(Seconds position) {
    // std::exchange stores the new position and returns the old one, so a repeated position is
    // dropped without a TIME event.
    if (std::exchange(last_, position) == position)
        return;
    MediaStreamEvent tick{MediaStreamEvent::TIME};
    tick.time = position.count();
    dispatch(tick);
}

void HLSModel::onComplete() {
    if (!HardWareDevice::isIos())
        dispatch(MediaStreamEvent{MediaStreamEvent::END});
}

void HLSModel::onError(const QString& reason) {
    Logger::error("播放影片", reason);
    dispatch(MediaStreamEvent{MediaStreamEvent::ERROR});
}

void HLSModel::announce(EventType type, std::optional<QSize> size) {
    MediaStreamEvent news{type};
    news.value = player_;
    news.info = size;
    dispatch(news);
}

void MediaStreemCommand::execute() {
    const EventType request = event().type();
    if (request == MediaStreamEvent::SEEK)
        player->seek(event().seekTime);
    else if (request == MediaStreamEvent::PAUSE)
        player->pause();
    else if (request == MediaStreamEvent::REMUSE)
        player->resume();
    else if (request == MediaStreamEvent::VOLUME)
        player->setVolume(event().volume);
}

} // namespace velquo
