#pragma once

#include "media/connection/IStreamService.h"
#include "media/connection/NetConnectEvent.h"
#include "platform/time/Timer.h"
#include "platform/wiring/Command.h"

#include <map>

namespace velquo {

struct NetStatus;

/// Keeps the named media connections and turns their statuses into events.
class StreamService : public Actor, public IStreamService {
public:
    /// An attempt that gets no answer for this long has failed.
    static constexpr Seconds CONNECT_TIMEOUT = 6s;

    void disConnectAll() override;
    void connect(const QString& url, const QString& name, Callback<> onComplete = {}) override;
    void reTryConnect(const QString& name) override;
    std::shared_ptr<MediaConnection> getNc(const QString& name) const override;
    void distory(const QString& name) override;
    bool hasConnected(const QString& name) const override;

private:
    struct Entry {
        std::shared_ptr<MediaConnection> connection;
        Callback<> onComplete;
        Timer timeout{CONNECT_TIMEOUT, 1};
        bool isRetrying = false;
    };

    void onStatus(const QString& name, const NetStatus& status);
    void onConnected(const QString& name);
    void onIoError(const QString& name, const QString& text);
    void giveUp(const QString& name);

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
