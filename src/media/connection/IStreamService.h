#pragma once

#include "platform/base/Callback.h"

#include <QString>

namespace velquo {

class MediaConnection;

/// The client's connections to the media server, each under a name (see `StreamConst`).
class IStreamService {
public:
    virtual ~IStreamService() = default;

    virtual void disConnectAll() = 0;
    /// Replaces the name's connection. `onComplete` follows the success event.
    virtual void connect(const QString& url, const QString& name, Callback<> onComplete = {}) = 0;
    /// Connects again; gives up when the previous retry has not succeeded.
    virtual void reTryConnect(const QString& name) = 0;
    /// Null when there is none. A connection that failed stays until `distory`.
    virtual std::shared_ptr<MediaConnection> getNc(const QString& name) const = 0;
    virtual void distory(const QString& name) = 0;
    virtual bool hasConnected(const QString& name) const = 0;
    /// Whether the name's connection was up, went down and is being opened again.
    virtual bool isReconnecting(const QString& name) const = 0;
};

} // namespace velquo
