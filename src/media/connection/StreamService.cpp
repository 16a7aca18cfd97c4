/*
 * Opens named media connections, reports their fate as events and reopens those that go down after
 * having been up. `open` wires a connection to `onStatus` and `onIoError`; success leads to
 * `onConnected`, while failure, timeout and closing lead to `giveUp`, which may schedule
 * `reconnect` with growing delays. The state of a name lives in its entry in `entries_`, and event
 * handlers may replace or remove that entry during a dispatch. Once the class has ended, nothing
 * is reopened automatically.
 */
#include "media/connection/StreamService.h"

#include "app/log/Logger.h"
#include "platform/media/MediaConnection.h"
#include "session/setting/ISystemModel.h"

namespace velquo {

void StreamService::disConnectAll() {
    // `distory` removes the entry, which ends the loop. The name is copied because the key goes
    // away with the entry.
    while (!entries_.empty())
        distory(QString(entries_.begin()->first));
}

void StreamService::connect(const QString& url, const QString& name, Callback<> onComplete) {
    // A connection that is being opened again stays so through a replacement, until one of them is up.
    const bool wasReconnecting = isReconnecting(name);
    distory(name);

    Entry& entry = entries_[name];
    entry.onComplete = std::move(onComplete);
    if (wasReconnecting) {
        // Both flags carry over: `hasBeenUp` lets `giveUp` keep trying if the replacement fails,
        // and `isReconnecting` prevents a second INTERRUPTED and leads to RESTORED on success.
        entry.hasBeenUp = entry.isReconnecting = true;
        entry.outage.restart();
    }
    open(name, entry, url);
    Logger::log_v(name + " connect->" + url);
}

// Gives the entry a fresh connection and leaves its flags and delay alone. The handlers capture
// the name instead of the entry and look the entry up when they run.
void StreamService::open(const QString& name, Entry& entry, const QString& url) {
    entry.connection = make<MediaConnection>();
    entry.connection->onStatus = {this, [this, name](const NetStatus& status) { onStatus(name, status); }};
    entry.connection->onIoError = {this, [this, name](const QString& text) { onIoError(name, text); }};
    entry.timeout.onTick = {this, [this, name] { onIoError(name, "The media server does not answer"); }};
    entry.outage.onTick = {this, [this, name] {
                               if (!hasClassEnded())
                                   dispatch(NetConnectEvent{NetConnectEvent::STILL_DOWN, name});
                           }};
    // Started before connecting, so that an immediate failure finds the timer running and stops
    // it.
    entry.timeout.restart();
    entry.connection->connect(url);
}

void StreamService::reTryConnect(const QString& name) {
    const auto connection = getNc(name);
    if (!connection)
        return;
    if (entries_.at(name).isRetrying) {
        // Removed before the event goes out, so handlers of the error find no connection under
        // this name.
        distory(name);
        dispatch(NetConnectEvent{NetConnectEvent::ERROR, name});
        Logger::log_v("FMS retry failed:" + name);
        return;
    }
    connect(connection->uri(), name);
    // Set after `connect`, which replaces the entry and would lose the flag. `onConnected` clears
    // it again.
    entries_.at(name).isRetrying = true;
}

std::shared_ptr<MediaConnection> StreamService::getNc(const QString& name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second.connection;
}

void StreamService::distory(const QString& name) {
    // The entry leaves the map and the handlers are cleared before the closing, so a status caused
    // by `close` cannot reach `onStatus` and look for an entry that is gone.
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

bool StreamService::isReconnecting(const QString& name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() && found->second.isReconnecting;
}

void StreamService::onStatus(const QString& name, const NetStatus& status) {
    Logger::log_fc("audio", "nc netStatusHandler");
    Logger::log_fc("audio", "nc netstatus" + name + status.code);
    Logger::log_v(name + "  " + status.code);

    if (status.code == NetStatus::CONNECT_SUCCESS) {
        onConnected(name);
    } else if (status.code == NetStatus::BUFFER_TIME_RESET) {
        NetConnectEvent reset{NetConnectEvent::BUFFER_TIME_RESET, name};
        // For this status the description travels in `streamFarId`.
        reset.streamFarId = status.description;
        dispatch(reset);
    } else if (status.endsConnection()) {
        giveUp(name);
    }
}

void StreamService::onConnected(const QString& name) {
    Entry& entry = entries_.at(name);
    entry.timeout.stop();
    if (hasClassEnded())
        return closeAfterTheEnd(name, entry);
    entry.isRetrying = false;
    entry.hasBeenUp = true;
    const bool isRestored = std::exchange(entry.isReconnecting, false);
    if (isRestored) {
        entry.outage.stop();
        entry.reconnectDelay = FIRST_RECONNECT_DELAY;
        Logger::log_fc("audio", name + " is back");
    }
    // Copied because a handler of the success event may remove the entry. From here on only local
    // values are used, not `entry`.
    const Callback<> onComplete = entry.onComplete;
    dispatch(NetConnectEvent{NetConnectEvent::SUCCESS, name});
    onComplete();
    if (isRestored)
        dispatch(NetConnectEvent{NetConnectEvent::RESTORED, name});
}

/// An attempt that was under way when the class ended: its success must not open the ended class's streams again.
void StreamService::closeAfterTheEnd(const QString& name, Entry& entry) {
    stopReconnecting(entry);
    entry.connection->close();
    Logger::log_fc("audio", name + " came up after the class had ended, and is closed");
}

void StreamService::onIoError(const QString& name, const QString& text) {
    Logger::log_fc("audio", "nc ioerror" + text);
    Logger::error_w(name + "  " + text);
    giveUp(name);
}

void StreamService::giveUp(const QString& name) {
    Entry& entry = entries_.at(name);
    entry.timeout.stop();
    // Kept to recognise after the dispatch whether the entry still holds the same connection.
    const auto connection = entry.connection;
    connection->close();
    // True only for the first loss; failed attempts during an outage report the error but no new
    // interruption.
    const bool interrupts = entry.hasBeenUp && !entry.isReconnecting;
    dispatch(NetConnectEvent{NetConnectEvent::ERROR, name});

    // The error's handlers may have closed or replaced the connection, and then it is theirs.
    const auto found = entries_.find(name);
    // A connection that has not been up yet is not retried here: it stays in the map, closed.
    if (found == entries_.end() || found->second.connection != connection || !found->second.hasBeenUp)
        return;
    if (hasClassEnded())
        return stopReconnecting(found->second);
    // Comes before the event, so that handlers of INTERRUPTED already see `isReconnecting` as
    // true.
    reconnectLater(name, found->second);
    if (interrupts) {
        Logger::log_fc("audio", name + " is lost, and is being opened again");
        dispatch(NetConnectEvent{NetConnectEvent::INTERRUPTED, name});
    }
}

void StreamService::reconnectLater(const QString& name, Entry& entry) {
    // The outage clock starts with the first failure only, so repeated attempts do not postpone
    // STILL_DOWN.
    if (!entry.isReconnecting) {
        entry.isReconnecting = true;
        entry.outage.restart();
    }
    entry.reconnect.onTick = {this, [this, name] { reconnect(name); }};
    entry.reconnect.setPeriod(entry.reconnectDelay);
    entry.reconnect.restart();
    // Doubled after use, for the next failure: a delay d is followed by 2d and 4d, up to the
    // limit. Coming back up resets it.
    entry.reconnectDelay = std::min(entry.reconnectDelay * 2, LONGEST_RECONNECT_DELAY);
}

void StreamService::reconnect(const QString& name) {
    Entry& entry = entries_.at(name);
    // Asked again because the class may have ended during the wait.
    if (hasClassEnded())
        return stopReconnecting(entry);
    Logger::log_v(name + " connects again->" + entry.connection->uri());
    // Reuses the entry instead of calling `connect`, which would discard the completion callback
    // and the grown delay.
    open(name, entry, entry.connection->uri());
}

void StreamService::stopReconnecting(Entry& entry) {
    entry.reconnect.stop();
    entry.outage.stop();
    entry.isReconnecting = false;
}

bool StreamService::hasClassEnded() const {
    return systemModel->sessionClosed();
}

} // namespace velquo
