/*
 * Runs an RTMP dialogue over a TCP socket: arriving bytes go to the dialogue, its reply goes back
 * out, and its statuses are reported. A final status, a lost socket and a protocol error all lead
 * to end(), which tells the streams before onStatus or onIoError is called. After that nothing
 * more is reported.
 */
#include "platform/media/MediaConnection.h"

#include "platform/base/Concat.h"
#include "platform/base/Log.h"
#include "platform/events/EventLoop.h"

#include <algorithm>

namespace velquo {

void MediaConnection::connect(const QString& uri) {
    uri_ = uri;
    const auto address = RtmpAddress::parse(uri);
    if (!address) {
        // Posted, so that connect() has returned before onIoError runs.
        post({this, [this] { fail("Not the address of a media server: " + uri_); }});
        return;
    }
    address_ = *address;
    // The logged address stops at the first question mark, which keeps its parameters out of the
    // log.
    if (uri.trimmed().startsWith("rtmfp", Qt::CaseInsensitive))
        writeLog(concat("RTMFP is not available; trying ", address_.url().section('?', 0, 0)));

    dialogue_.emplace(address_);
    socket_.connect(address_.host, address_.port,
                    {.connected = {this, [this] { socket_.write(RtmpDialogue::greeting()); }},
                     .received = {this, &MediaConnection::onBytes},
                     .closed = {this, [this] { onSocketLost("The server closed the connection"); }},
                     .failed = {this, &MediaConnection::onSocketLost}});
}

void MediaConnection::whenEnded(Callback<Ending> listener) {
    // Listeners that have become empty go too, or streams that come and go would pile up here.
    std::erase_if(endListeners_, [&](const auto& known) { return !known || known == listener; });
    endListeners_.push_back(std::move(listener));
}

void MediaConnection::onBytes(const QByteArray& bytes) {
    RtmpDialogue::Reaction reaction;
    try {
        reaction = dialogue_->receive(bytes);
    } catch (const RtmpError& error) {
        fail(error.what());
        return;
    }
    // Sent before reporting, since a status handler may close the connection.
    socket_.write(reaction.reply);
    for (const NetStatus& status : reaction.statuses)
        report(status);
}

void MediaConnection::onSocketLost(const QString& reason) {
    // Either code makes report() end the connection.
    report({connected_ ? NetStatus::CONNECT_CLOSED : NetStatus::CONNECT_FAILED, reason});
}

void MediaConnection::report(const NetStatus& status) {
    if (ended_)
        return;
    if (status.code == NetStatus::CONNECT_SUCCESS)
        connected_ = true;
    else if (status.endsConnection())
        end(Ending::LOST);
    onStatus(status);
}

void MediaConnection::fail(const QString& reason) {
    if (ended_)
        return;
    end(Ending::LOST);
    onIoError(reason);
}

void MediaConnection::end(Ending ending) {
    // The flags change first, so that listeners find the connection down.
    ended_ = true;
    connected_ = false;
    socket_.close();
    // Taking the list away first means that no listener is called twice, and that one may add
    // another without disturbing the loop.
    for (const auto& listener : std::exchange(endListeners_, {}))
        listener(ending);
}

} // namespace velquo
