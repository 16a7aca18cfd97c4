#include "platform/net/TcpSocket.h"

#include "platform/events/EventLoop.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace velquo {
namespace {

/// How long a closed connection may take to hand over what was written to it.
constexpr std::chrono::seconds LINGER{5};

Seconds deadPeerLimit = TcpSocket::DEAD_PEER_LIMIT;

void setOption(qintptr descriptor, int level, int option, int value) {
    setsockopt(static_cast<int>(descriptor), level, option, &value, sizeof value);
}

/// Lets the system find a peer that has gone without a word, as a pulled cable or a network that drops every packet
/// leaves it. A silent connection is probed after three eighths of the limit, then every eighth; one that waits for
/// its data to be acknowledged gives up after the limit.
void watchForADeadPeer(qintptr descriptor) {
    const auto wholeSeconds = [](Seconds time) { return std::max(1, static_cast<int>(std::lround(time.count()))); };
    const int limitMilliseconds =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadPeerLimit).count());
    setOption(descriptor, SOL_SOCKET, SO_KEEPALIVE, 1);
    setOption(descriptor, IPPROTO_TCP, TCP_KEEPIDLE, wholeSeconds(deadPeerLimit * 3 / 8));
    setOption(descriptor, IPPROTO_TCP, TCP_KEEPINTVL, wholeSeconds(deadPeerLimit / 8));
    setOption(descriptor, IPPROTO_TCP, TCP_KEEPCNT, 5);
    setOption(descriptor, IPPROTO_TCP, TCP_USER_TIMEOUT, limitMilliseconds);
}

} // namespace

/// One connection: Qt's socket and the handlers that it reports to.
class TcpSocket::Connection : public QObject {
public:
    Connection(const QString& host, int port, Handlers handlers) : handlers_(std::move(handlers)) {
        // Queued, because Qt reports some failures from inside connectToHost() and flush().
        connect(&socket_, &QTcpSocket::connected, this, [this] { onConnected(); }, Qt::QueuedConnection);
        connect(&socket_, &QTcpSocket::readyRead, this, [this] { deliverData(); }, Qt::QueuedConnection);
        connect(
            &socket_, &QTcpSocket::errorOccurred, this, [this](auto error) { onError(error); }, Qt::QueuedConnection);

        if (port <= 0 || port > std::numeric_limits<quint16>::max()) {
            QTimer::singleShot(0, this, [this, port] { fail(QString("Invalid port %1").arg(port)); });
            return;
        }
        socket_.setProxy(QNetworkProxy::NoProxy);
        socket_.connectToHost(host, static_cast<quint16>(port));
    }

    bool isOpen() const { return state_ == State::OPEN; }

    void write(const QByteArray& bytes) {
        if (socket_.state() != QAbstractSocket::ConnectedState)
            return;
        socket_.write(bytes);
        socket_.flush();
    }

    /// The connection may be in the middle of a report, so the event loop disposes of it.
    static void retire(std::unique_ptr<Connection> connection) {
        Connection& self = *connection.release();
        self.setParent(QCoreApplication::instance());
        self.state_ = State::ENDED;
        self.handlers_ = {};
        if (self.socket_.state() == QAbstractSocket::ConnectedState && self.socket_.bytesToWrite() > 0) {
            connect(&self.socket_, &QTcpSocket::disconnected, &self, &QObject::deleteLater);
            QTimer::singleShot(LINGER, &self, &QObject::deleteLater);
            self.socket_.disconnectFromHost();
        } else {
            self.socket_.abort();
            self.deleteLater();
        }
    }

private:
    enum class State { CONNECTING, OPEN, ENDED };

    /// Takes the handler by value: it may close the socket, which drops the handlers.
    template <typename Handler, typename... Args>
    static void report(Handler handler, const Args&... args) {
        guarded([&] { handler(args...); });
    }

    void onConnected() {
        if (state_ != State::CONNECTING)
            return;
        state_ = State::OPEN;
        socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        watchForADeadPeer(socket_.socketDescriptor());
        report(handlers_.connected);
    }

    void deliverData() {
        if (isOpen() && socket_.bytesAvailable() > 0)
            report(handlers_.received, socket_.readAll());
    }

    void onError(QAbstractSocket::SocketError error) {
        deliverData();
        if (error != QAbstractSocket::RemoteHostClosedError || !isOpen()) {
            fail(socket_.errorString());
            return;
        }
        state_ = State::ENDED;
        report(handlers_.closed);
    }

    void fail(const QString& reason) {
        if (std::exchange(state_, State::ENDED) != State::ENDED)
            report(handlers_.failed, reason);
    }

    Handlers handlers_;
    State state_ = State::CONNECTING;
    QTcpSocket socket_;
};

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket() {
    close();
}

void TcpSocket::setDeadPeerLimit(Seconds limit) {
    deadPeerLimit = limit;
}

void TcpSocket::connect(const QString& host, int port, Handlers handlers) {
    close();
    connection_ = std::make_unique<Connection>(host, port, std::move(handlers));
}

void TcpSocket::close() {
    if (connection_)
        Connection::retire(std::move(connection_));
}

bool TcpSocket::connected() const {
    return connection_ && connection_->isOpen();
}

void TcpSocket::write(const QByteArray& bytes) {
    if (connected())
        connection_->write(bytes);
}

} // namespace velquo
