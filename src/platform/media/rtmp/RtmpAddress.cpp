/*
 * Splits a server's address into host, port and application, and builds from them the address to
 * connect to, which is rtmp even when rtmfp was parsed.
 */
#include "platform/media/rtmp/RtmpAddress.h"

#include "platform/net/Address.h"

namespace velquo {

std::optional<RtmpAddress> RtmpAddress::parse(const QString& address) {
    const std::optional<QUrl> url = checkedAddress(address, {u"rtmp", u"rtmfp"});
    if (!url)
        return std::nullopt;
    // Empty segments drop out, so "/live//room/" becomes "live/room"; a query stays part of the
    // application.
    QString application = url->path(QUrl::FullyEncoded).split('/', Qt::SkipEmptyParts).join('/');
    if (url->hasQuery())
        application += '?' + url->query(QUrl::FullyEncoded);
    return RtmpAddress{url->host(QUrl::FullyEncoded), url->port(DEFAULT_PORT), application};
}

QString RtmpAddress::serverUrl() const {
    QUrl server;
    server.setScheme("rtmp");
    server.setHost(host);
    server.setPort(port);
    return server.toString(QUrl::FullyEncoded);
}

} // namespace velquo
