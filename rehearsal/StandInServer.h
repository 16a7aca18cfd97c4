#pragma once

#include "rehearsal/Message.h"

#include <QTcpServer>

#include <chrono>
#include <functional>
#include <list>
#include <map>

namespace velquo::rehearsal {

/// A classroom server for tests and rehearsals, on the loopback interface and on the thread that made it.
///
/// By itself it answers heartbeats and forwards every other message as its forward type says; `on` teaches it more.
class StandInServer {
public:
    /// One connection.
    struct Client {
        void send(const Message& message) const { sendBytes(message.frame()); }
        void sendBytes(const QByteArray& bytes) const;
        /// Ends the connection after what has been sent.
        void drop() const;

        /// From the client's first frame.
        int userId = 0;
        /// The room that the client joined last.
        int roomId = 1;
        bool hasSentAny = false;
        QTcpSocket* socket = nullptr;
        QByteArray unread;
    };

    using Handler = std::function<void(Client& sender, const Message& message)>;

    /// Listens on `port`, or on a free one. Throws `std::runtime_error` if it cannot.
    explicit StandInServer(int port = 0);
    ~StandInServer();

    [[nodiscard]] int port() const { return port_; }
    /// Drops every client and refuses connections until `listen`.
    void stop();
    void listen();
    [[nodiscard]] bool listening() const { return listener_.isListening(); }

    /// Lets `handler` answer these messages instead of forwarding them.
    void on(MessageId id, Handler handler);
    /// The handler that answers these messages, or an empty one.
    [[nodiscard]] Handler handlerOf(MessageId id) const;
    /// Called when a connection has been accepted, and when one has ended.
    std::function<void(Client&)> onConnect;
    std::function<void(const Client&)> onDisconnect;

    /// Sends to every client.
    void send(const Message& message) { sendBytes(message.frame()); }
    void sendBytes(const QByteArray& bytes);
    void sendToUser(int userId, const Message& message);
    void sendToRoom(int roomId, const Message& message);
    /// Sends to those whom the message's forward type, user and room name.
    void forward(const Message& message);
    void dropClients();

    [[nodiscard]] std::list<Client>& clients() { return clients_; }
    /// How many connections have been accepted in all.
    [[nodiscard]] int connectionCount() const { return connectionCount_; }

    /// What the clients have sent, oldest first.
    [[nodiscard]] const std::vector<Message>& received() const { return received_; }
    [[nodiscard]] std::vector<Message> received(MessageId id) const;
    /// The first message of each connection that has sent one, in the order of those first messages.
    [[nodiscard]] const std::vector<MessageId>& firstMessages() const { return firstMessages_; }
    void forgetReceived();
    /// The oldest message of this id that no earlier call has given. Runs the event loop until there is one, and
    /// throws `std::runtime_error` when none has come within `limit`.
    Message waitFor(MessageId id, std::chrono::milliseconds limit = std::chrono::seconds(30));

private:
    void accept();
    void readFrom(Client& client);
    void handle(Client& sender, const Message& message);
    void sendWhere(const Message& message, const std::function<bool(const Client&)>& isAddressee);

    int port_;
    int connectionCount_ = 0;
    std::list<Client> clients_;
    std::map<MessageId, Handler> handlers_;
    std::vector<Message> received_;
    std::vector<MessageId> firstMessages_;
    std::map<MessageId, std::size_t> givenCounts_;
    QTcpServer listener_;
};

} // namespace velquo::rehearsal
