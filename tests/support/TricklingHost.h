#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace velquo::test {

/// A web server on loopback that answers every request with the same content, as slowly as the test wants: it sends
/// the header and then only the bytes that `release` lets through, until it is told to `open`.
class TricklingHost {
public:
    explicit TricklingHost(QByteArray content);

    /// An address of the host; the path is ignored.
    [[nodiscard]] QString url(const QString& path = "/page.png") const;
    /// How many requests have come in.
    [[nodiscard]] int requests() const { return requests_; }

    /// Sends the next so many bytes of every answer under way.
    void release(qsizetype bytes);
    /// Sends the rest of every answer under way, and every later answer whole.
    void open();

private:
    struct Answer {
        std::unique_ptr<QTcpSocket> socket;
        QByteArray request{};
        qsizetype sent = -1;
    };

    void onConnection();
    void onRequestBytes(Answer& answer);
    void send(Answer& answer, qsizetype bytes);

    QByteArray content_;
    QTcpServer server_;
    std::vector<std::unique_ptr<Answer>> answers_;
    int requests_ = 0;
    bool isOpen_ = false;
};

} // namespace velquo::test
