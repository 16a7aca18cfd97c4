#pragma once

#include <QString>

namespace velquo::test {

/// While it lives, the kernel drops every loopback packet to and from a TCP port, as a network that has gone away
/// would. It needs root and nftables; `reason` says why it could not be made.
class DroppedPackets {
public:
    explicit DroppedPackets(int port);
    ~DroppedPackets();
    DroppedPackets(const DroppedPackets&) = delete;
    DroppedPackets& operator=(const DroppedPackets&) = delete;

    /// Empty when the packets are being dropped.
    [[nodiscard]] const QString& reason() const { return reason_; }

    /// Whether this process may have the kernel drop packets.
    [[nodiscard]] static QString whyNotPossible();

private:
    QString table_;
    QString reason_;
};

} // namespace velquo::test
