/*
 * Pairs a status code with a description and names the codes that the media classes use.
 * MediaConnection asks endsConnection() whether a status other than success must shut it down, so
 * a new code that ends connections has to be added there as well as named.
 */
#pragma once

#include <QString>

namespace velquo {

/// A notice about a media connection or stream. Servers may send codes that have no name here.
struct NetStatus {
    static inline const QString CONNECT_SUCCESS = "NetConnection.Connect.Success";
    static inline const QString CONNECT_FAILED = "NetConnection.Connect.Failed";
    static inline const QString CONNECT_REJECTED = "NetConnection.Connect.Rejected";
    static inline const QString CONNECT_CLOSED = "NetConnection.Connect.Closed";
    static inline const QString CONNECT_APP_SHUTDOWN = "NetConnection.Connect.AppShutdown";
    static inline const QString CONNECT_IDLE_TIMEOUT = "NetConnection.Connect.IdleTimeout";
    static inline const QString CONNECT_INVALID_APP = "NetConnection.Connect.InvalidApp";
    // Unlike the failures and closings above, this one leaves the connection up.
    static inline const QString BUFFER_TIME_RESET = "NetConnection.BufferTime.Reset";

    // None of the stream codes ends the connection.
    static inline const QString STREAM_FAILED = "NetStream.Failed";
    static inline const QString PUBLISH_START = "NetStream.Publish.Start";
    static inline const QString PLAY_START = "NetStream.Play.Start";
    static inline const QString PLAY_FAILED = "NetStream.Play.Failed";
    static inline const QString DIMENSION_CHANGE = "NetStream.Video.DimensionChange";

    QString code;
    QString description{};

    /// Whether a connection that reports this is over.
    bool endsConnection() const {
        // Whole codes are compared, case included, so a code without a name here counts as no
        // ending.
        return code == CONNECT_FAILED || code == CONNECT_REJECTED || code == CONNECT_CLOSED ||
               code == CONNECT_APP_SHUTDOWN || code == CONNECT_IDLE_TIMEOUT || code == CONNECT_INVALID_APP;
    }
};

} // namespace velquo
