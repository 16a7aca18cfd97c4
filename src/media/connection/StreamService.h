#pragma once

#include "media/connection/IStreamService.h"
#include "media/connection/NetConnectEvent.h"
#include "platform/time/Timer.h"
#include "platform/wiring/Command.h"

#include <map>

namespace velquo {

struct NetStatus;
class ISystemModel;

/// Keeps the named media connections and turns their statuses into events. A connection that has been up opens
/// itself again when it is lost, until it is closed here or the class has ended; one that comes up after the end is
/// closed.
class StreamService : public Actor, public IStreamService {
public:
    /// An attempt that gets no answer for this long has failed.
    static constexpr Seconds CONNECT_TIMEOUT = 6s;
    /// The wait before the first attempt to open a lost connection again. Each failed attempt doubles it, up to the
    /// longest, which bounds how long a server that is back waits for us.
    static constexpr Seconds FIRST_RECONNECT_DELAY = 0.25s;
    static constexpr Seconds LONGEST_RECONNECT_DELAY = 2s;
    /// A connection that is down for this long is announced as still down.
    static constexpr Seconds LONG_OUTAGE = 30s;

    void disConnectAll() override;
    void connect(const QString& url, const QString& name, Callback<> onComplete = {}) override;
    void reTryConnect(const QString& name) override;
    std::shared_ptr<MediaConnection> getNc(const QString& name) const override;
    void distory(const QString& name) override;
    bool hasConnected(const QString& name) const override;
    bool isReconnecting(const QString& name) const override;

private:
    struct Entry {
        std::shared_ptr<MediaConnection> connection;
        Callback<> onComplete;
        Timer timeout{CONNECT_TIMEOUT, 1};
        bool isRetrying = false;
        /// Has reported success: from now on a loss is followed by attempts to connect again.
        bool hasBeenUp = false;
        bool isReconnecting = false;
        Seconds reconnectDelay = FIRST_RECONNECT_DELAY;
        Timer reconnect{FIRST_RECONNECT_DELAY, 1};
        Timer outage{LONG_OUTAGE, 1};
    };

    void open(const QString& name, Entry& entry, const QString& url);
    void onStatus(const QString& name, const NetStatus& status);
    void onConnected(const QString& name);
    void closeAfterTheEnd(const QString& name, Entry& entry);
    void onIoError(const QString& name, const QString& text);
    void giveUp(const QString& name);
    void reconnectLater(const QString& name, Entry& entry);
    void reconnect(const QString& name);
    void stopReconnecting(Entry& entry);
    [[nodiscard]] bool hasClassEnded() const;

    Inject<ISystemModel> systemModel{this};
    std::map<QString, Entry> entries_;
};

/// Opens the connection that the event asks for.
class NcConnectCommand : public Command<NetConnectEvent> {
public:
    void execute() override { streamService->connect(event().uri, event().name); }

protected:
    Inject<IStreamService> streamService{this};
};

} // namespace velquo
