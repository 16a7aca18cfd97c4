/*
 * Runs a TcpSocket against a real QTcpServer on the loopback address and checks which handlers are
 * called, how often and in what order. The handlers append to one shared list, so comparing the
 * whole list also catches a surplus or misplaced call. Results arrive through the event loop: a
 * test waits for a condition first and then settles, which gives a late second report time to show
 * up.
 */
#include "platform/net/TcpSocket.h"

#include "support/Nginx.h"
#include "support/Waiting.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace velquo::test {
namespace {

using testing::ElementsAre;

class TcpSocketTest : public testing::Test {
protected:
    TcpSocketTest() { server.listen(QHostAddress::LocalHost); }

    TcpSocket::Handlers recordingHandlers() {
        return {.connected = [this] { reports << "connected"; },
                .received = [this](const QByteArray& bytes) { reports << bytes; },
                .closed = [this] { reports << "closed"; },
                .failed = [this] { reports << "failed"; }};
    }

    QTcpSocket& connectedPeer(TcpSocket::Handlers handlers) {
        socket->connect("127.0.0.1", server.serverPort(), std::move(handlers));
        EXPECT_FALSE(socket->connected());
        // The two ends learn of the connection separately; without the second condition
        // nextPendingConnection could return null. The peer belongs to the server.
        EXPECT_TRUE(waitUntil([&] { return socket->connected() && server.hasPendingConnections(); }));
        return *server.nextPendingConnection();
    }

    QTcpServer server;
    std::optional<TcpSocket> socket{std::in_place};
    QStringList reports;
};

TEST_F(TcpSocketTest, ReportsThePeersCloseOnceAndAfterItsLastData) {
    QTcpSocket& peer = connectedPeer(recordingHandlers());
    peer.write("bye");
    peer.disconnectFromHost();
    ASSERT_TRUE(waitUntil([&] { return reports.contains("closed"); }));
    socket->write("too late");
    settle();
    EXPECT_THAT(reports, ElementsAre("connected", "bye", "closed"));
    EXPECT_FALSE(socket->connected());
}

TEST_F(TcpSocketTest, AnOwnCloseIsSilentAndDeliversWhatWasWritten) {
    QTcpSocket& peer = connectedPeer(recordingHandlers());
    // 16 << 20 is 16,777,216 bytes, more than a socket usually takes at once, so close is likely
    // to come while data still waits to be sent.
    const QByteArray message(16 << 20, 'x');
    socket->write(message);
    socket->close();
    ASSERT_TRUE(waitUntil([&] { return peer.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(peer.bytesAvailable(), message.size());
    EXPECT_THAT(reports, ElementsAre("connected"));
}

TEST_F(TcpSocketTest, AHandlerMayDestroyTheSocket) {
    auto handlers = recordingHandlers();
    // Ends the socket in the middle of its own call; the peer's close that follows must then go
    // unreported.
    handlers.received = [this] { socket.reset(); };
    QTcpSocket& peer = connectedPeer(handlers);
    peer.write("bye");
    peer.disconnectFromHost();
    ASSERT_TRUE(waitUntil([&] { return !socket; }));
    settle();
    EXPECT_THAT(reports, ElementsAre("connected"));
}

TEST_F(TcpSocketTest, FailsOnceAndInALaterTurn) {
    // Cut to 16 bits, the last port would be the server's own, 65536 + 40000 = 105536 becoming
    // 40000, and the connection would succeed.
    const std::pair<QString, int> unreachable[]{
        {"127.0.0.1", freePort()}, {"", 80}, {"127.0.0.1", 65536 + server.serverPort()}};
    for (const auto& [host, port] : unreachable) {
        reports.clear();
        socket->connect(host, port, recordingHandlers());
        EXPECT_TRUE(reports.isEmpty());
        ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty(); }));
        settle();
        EXPECT_THAT(reports, ElementsAre("failed")) << port;
    }
}

} // namespace
} // namespace velquo::test
