#include "media/connection/StreamService.h"

#include "app/log/Logger.h"
#include "platform/media/MediaConnection.h"

namespace velquo {

void StreamService::disConnectAll() {
    while (!entries_.empty())
        distory(QString(entries_.begin()->first));
}

void StreamService::connect(const QString& url, const QString& name, Callback<> onComplete) {
    distory(name);

    Entry& entry = entries_[name];
    entry.onComplete = std::move(onComplete);
    entry.connection = make<MediaConnection>();
    entry.connection->onStatus = {this, [this, name](const NetStatus& status) { onStatus(name, status); }};
    entry.connection->onIoError = {this, [this, name](const QString& text) { onIoError(name, text); }};
    entry.timeout.onTick = {this, [this, name] { onIoError(name, "The media server does not answer"); }};
    entry.timeout.start();
    entry.connection->connect(url);
    Logger::log_v(name + " connect->" + url);
}

void StreamService::reTryConnect(const QString& name) {
    const auto connection = getNc(name);
    if (!connection)
        return;
    if (entries_.at(name).isRetrying) {
        distory(name);
        dispatch(NetConnectEvent{NetConnectEvent::ERROR, name});
        Logger::log_v("FMS retry failed:" + name);
        return;
    }
    connect(connection->uri(), name);
    entries_.at(name).isRetrying = true;
}

std::shared_ptr<MediaConnection> StreamService::getNc(const QString& name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second.connection;
}

void StreamService::distory(const QString& name) {
    if (const auto removed = entries_.extract(name)) {
        MediaConnection& connection = *removed.mapped().connection;
        connection.onStatus = {};
        connection.onIoError = {};
        connection.close();
    }
}

bool StreamService::hasConnected(const QString& name) const {
    const auto connection = getNc(name);
    return connection && connection->connected();
}

void StreamService::onStatus(const QString& name, const NetStatus& status) {
    Logger::log_fc("audio", "nc netStatusHandler");
    Logger::log_fc("audio", "nc netstatus" + name + status.code);
    Logger::log_v(name + "  " + status.code);

    if (status.code == NetStatus::CONNECT_SUCCESS) {
        onConnected(name);
    } else if (status.code == NetStatus::BUFFER_TIME_RESET) {
        NetConnectEvent reset{NetConnectEvent::BUFFER_TIME_RESET, name};
        reset.streamFarId = status.description;
        dispatch(reset);
    } else if (status.endsConnection()) {
        giveUp(name);
    }
}

void StreamService::onConnected(const QString& name) {
    Entry& entry = entries_.at(name);
    entry.timeout.stop();
    entry.isRetrying = false;
    const Callback<> onComplete = entry.onComplete;
    dispatch(NetConnectEvent{NetConnectEvent::SUCCESS, name});
    onComplete();
}

void StreamService::onIoError(const QString& name, const QString& text) {
    Logger::log_fc("audio", "nc ioerror" + text);
    Logger::error_w(name + "  " + text);
    giveUp(name);
}

void StreamService::giveUp(const QString& name) {
    Entry& entry = entries_.at(name);
    entry.timeout.stop();
    entry.connection->close();
    dispatch(NetConnectEvent{NetConnectEvent::ERROR, name});
}

} // namespace velquo
