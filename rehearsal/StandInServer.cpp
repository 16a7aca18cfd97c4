/*
 * Accepts connections, cuts the bytes of each into messages, and passes every message to the
 * handler registered for its id or, without one, to the clients that its forward type selects. All
 * of it runs in the event loop of one thread, so nothing is locked, and the server only makes
 * progress while that loop runs; waitFor runs it itself. Clients live in a list because the socket
 * callbacks keep iterators to them, which have to stay valid while other clients come and go.
 * Everything received is also recorded, for tests to look up later.
 */
#include "rehearsal/StandInServer.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace velquo::rehearsal {

namespace {

constexpr MessageId JOIN_ROOM{6, 1};
constexpr MessageId HEARTBEAT{20, 0};

int joinedRoom(const Message& join) {
    PayloadReader in = join.reader();
    // Read only to move on to the room behind it.
    in.i32(); // The user.
    return in.i32();
}

} // namespace

void StandInServer::Client::sendBytes(const QByteArray& bytes) const {
    // A client whose connection has ended stays in the list until its queued removal runs, so a
    // broadcast can still meet it.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->write(bytes);
    socket->flush();
}

void StandInServer::Client::drop() const {
    socket->disconnectFromHost();
}

StandInServer::StandInServer(int port) : port_(port) {
    // A proxy set for the whole application would otherwise apply to this listener too.
    listener_.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&listener_, &QTcpServer::newConnection, &listener_, [this] { accept(); });
    on(HEARTBEAT, [](Client& sender, const Message&) { sender.send(Message::heartReply()); });
    listen();
}

StandInServer::~StandInServer() {
    // The sockets are children of the listener and die with it after this body. Cutting their
    // connections first keeps their last signals from calling back into a half-destroyed server.
    for (const Client& client : clients_)
        client.socket->disconnect(client.socket);
}

void StandInServer::listen() {
    if (!listener_.listen(QHostAddress::LocalHost, static_cast<quint16>(port_)))
        throw std::runtime_error("The stand-in server cannot listen: " + listener_.errorString().toStdString());
    // Port 0 lets the system choose. Keeping its choice means that a listen after stop uses the
    // same port again, where clients can reconnect.
    port_ = listener_.serverPort();
}

// The clients leave the list only once the event loop has handled their disconnections, not before
// this returns.
void StandInServer::stop() {
    listener_.close();
    dropClients();
}

void StandInServer::on(MessageId id, Handler handler) {
    handlers_[id] = std::move(handler);
}

StandInServer::Handler StandInServer::handlerOf(MessageId id) const {
    const auto found = handlers_.find(id);
    return found != handlers_.end() ? found->second : Handler{};
}

void StandInServer::accept() {
    // One signal may stand for several waiting connections, so all of them are taken.
    while (QTcpSocket* socket = listener_.nextPendingConnection()) {
        ++connectionCount_;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const auto client = clients_.insert(clients_.end(), {.socket = socket});
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, client] { readFrom(*client); });
        // Queued, so that a client never leaves the list in the middle of a handler or a broadcast.
        const auto remove = [this, client] {
            // Moved out first, because erasing destroys the entry while the socket and
            // onDisconnect still need it. The callback therefore no longer finds this client in
            // the list. The socket's callbacks hold the erased iterator and are cut off, and the
            // socket is deleted later because this code runs as one of its own slots.
            const Client gone = std::move(*client);
            clients_.erase(client);
            gone.socket->disconnect(gone.socket);
            gone.socket->deleteLater();
            if (onDisconnect)
                onDisconnect(gone);
        };
        QObject::connect(socket, &QTcpSocket::disconnected, socket, remove,
                         static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        if (onConnect)
            onConnect(*client);
    }
}

void StandInServer::readFrom(Client& client) {
    // TCP may split a message or deliver several at once. What takeFrom leaves behind waits in
    // unread for the next bytes.
    client.unread += client.socket->readAll();
    try {
        while (const auto message = Message::takeFrom(client.unread))
            handle(client, *message);
    } catch (const std::out_of_range& failure) {
        // A payload that ends too early, whether noticed here or in a handler, costs only this
        // client its connection.
        qWarning("The stand-in server drops user %d: %s", client.userId, failure.what());
        client.drop();
    }
}

void StandInServer::handle(Client& sender, const Message& message) {
    received_.push_back(message);
    // The exchange gives the old flag, so this is true just for the first message of a connection.
    if (!std::exchange(sender.hasSentAny, true))
        firstMessages_.push_back(message.id);
    // User and room are set before the message is handled, so a handler that answers a join with
    // sendToRoom already reaches the newcomer.
    if (sender.userId == 0)
        sender.userId = message.userId;
    if (message.id == JOIN_ROOM)
        sender.roomId = joinedRoom(message);

    if (const auto found = handlers_.find(message.id); found != handlers_.end())
        Handler{found->second}(sender, message); // A copy: the handler may replace itself.
    else
        forward(message);
}

// SESSION and ROOM may include the sender itself. ROOM_BUT_SENDER leaves out every connection with
// the sender's user id, and LISTED goes by user id alone, whatever the room.
void StandInServer::forward(const Message& message) {
    sendWhere(message, [&](const Client& client) {
        switch (message.forward) {
        case Message::SESSION: return true;
        case Message::ROOM: return client.roomId == message.roomId;
        case Message::ROOM_BUT_SENDER: return client.roomId == message.roomId && client.userId != message.userId;
        case Message::LISTED: return std::ranges::count(message.listedUsers, client.userId) > 0;
        default: return false;
        }
    });
}

void StandInServer::sendWhere(const Message& message, const std::function<bool(const Client&)>& isAddressee) {
    for (const Client& client : clients_)
        if (isAddressee(client))
            client.send(message);
}

void StandInServer::sendBytes(const QByteArray& bytes) {
    for (const Client& client : clients_)
        client.sendBytes(bytes);
}

// A user with two connections gets the message on both; an unknown id reaches nobody.
void StandInServer::sendToUser(int userId, const Message& message) {
    sendWhere(message, [&](const Client& client) { return client.userId == userId; });
}

void StandInServer::sendToRoom(int roomId, const Message& message) {
    sendWhere(message, [&](const Client& client) { return client.roomId == roomId; });
}

void StandInServer::dropClients() {
    for (const Client& client : clients_)
        client.drop();
}

std::vector<Message> StandInServer::received(MessageId id) const {
    std::vector<Message> found;
    std::ranges::copy_if(received_, std::back_inserter(found),
                         [id](const Message& message) { return message.id == id; });
    return found;
}

// The counts used by waitFor are positions in the recorded messages, so they have to be reset
// together with them, or later waits would skip new messages.
void StandInServer::forgetReceived() {
    received_.clear();
    firstMessages_.clear();
    givenCounts_.clear();
}

Message StandInServer::waitFor(MessageId id, std::chrono::milliseconds limit) {
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(limit);
    // With two messages of this id already given, the loop waits until a third is recorded and
    // then returns the one at index 2. A message that came before the call is returned at once,
    // without running the event loop.
    while (received(id).size() <= givenCounts_[id]) {
        if (!deadline.isActive())
            throw std::runtime_error(QString("No message %1/%2 has come").arg(id.module).arg(id.command).toStdString());
        // Sleeps until something happens. The deadline timer is an event as well, so the wait ends
        // even if no client sends anything.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return received(id)[givenCounts_[id]++];
}

} // namespace velquo::rehearsal
