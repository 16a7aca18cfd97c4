#pragma once

#include <QString>

#include <optional>

namespace velquo {

/// An application on a media server.
struct RtmpAddress {
    static constexpr int DEFAULT_PORT = 1935;

    QString host;
    int port = DEFAULT_PORT;
    QString application;

    /// Reads an rtmp:// or rtmfp:// address; both name the same host, port and application.
    static std::optional<RtmpAddress> parse(const QString& address);

    /// "rtmp://host:port".
    QString serverUrl() const;
    /// "rtmp://host:port/application".
    QString url() const { return serverUrl() + '/' + application; }
};

} // namespace velquo
