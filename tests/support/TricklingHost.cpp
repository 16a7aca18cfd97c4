/*
 * Serves one content over HTTP from a loopback port that the system picks. Each connection has an
 * Answer, whose sent is -1 until the request's blank line arrives, 0 after the header and then the
 * count of content bytes written. Requests come in through Qt signals, so the event loop must run.
 */
#include "support/TricklingHost.h"

#include <stdexcept>

namespace velquo::test {

TricklingHost::TricklingHost(QByteArray content) : content_(std::move(content)) {
    if (!server_.listen(QHostAddress::LocalHost))
        throw std::runtime_error("The trickling host finds no port");
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { onConnection(); });
}

QString TricklingHost::url(const QString& path) const {
    return "http://127.0.0.1:" + QString::number(server_.serverPort()) + path;
}

void TricklingHost::release(qsizetype bytes) {
    for (const auto& answer : answers_)
        send(*answer, bytes);
}

void TricklingHost::open() {
    isOpen_ = true;
    release(content_.size());
}

void TricklingHost::onConnection() {
    while (QTcpSocket* const socket = server_.nextPendingConnection()) {
        // The lambda below keeps a reference to the Answer, which stays valid when the vector
        // grows because only the pointers move.
        Answer& answer = *answers_.emplace_back(std::make_unique<Answer>(Answer{std::unique_ptr<QTcpSocket>(socket)}));
        // Takes the socket from its parent, the server, so that the unique_ptr alone deletes it.
        socket->setParent(nullptr);
        QObject::connect(socket, &QTcpSocket::readyRead, [this, &answer] { onRequestBytes(answer); });
    }
}

void TricklingHost::onRequestBytes(Answer& answer) {
    answer.request += answer.socket->readAll();
    // A request may arrive in pieces; it is counted and answered once, when its header is
    // complete.
    if (answer.sent >= 0 || !answer.request.contains("\r\n\r\n"))
        return;
    ++requests_;
    answer.socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                         QByteArray::number(content_.size()) + "\r\n\r\n");
    answer.sent = 0;
    if (isOpen_)
        send(answer, content_.size());
}

void TricklingHost::send(Answer& answer, qsizetype bytes) {
    if (answer.sent < 0 || answer.socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Stops at the end of the content: with 90 of 100 bytes sent, release(20) sends 10.
    const QByteArray next = content_.sliced(answer.sent, std::min(bytes, content_.size() - answer.sent));
    answer.socket->write(next);
    answer.sent += next.size();
}

} // namespace velquo::test
