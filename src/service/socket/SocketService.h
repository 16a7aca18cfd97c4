#pragma once

#include "platform/net/TcpSocket.h"
#include "platform/time/Clock.h"
#include "platform/wiring/Actor.h"
#include "service/socket/ISocketService.h"

#include <vector>

namespace velquo {

class IPacker;

/// The one TCP connection to the classroom server, and the frames that wait for it.
class SocketService : public Actor, public ISocketService {
public:
    void connect(const QString& host, int port) override;
    void disConnect() override;
    void retryAfter(Seconds delay, Callback<> retry) override;
    void failAt(std::optional<Clock::Duration> time) override;
    [[nodiscard]] bool connected() const override;
    [[nodiscard]] SocketStage stage() const override { return stage_; }
    [[nodiscard]] QByteArray encode(PackCmdInVO& record) override;
    void callRemote(const QByteArray& frame) override;

private:
    void constructed() override;
    void forgetRetry();
    void onConnected();
    void onData(const QByteArray& chunk);
    void onClose();
    void onIOError(const QString& reason);
    void onLoginAccepted();
    void onLoginRefused();
    /// Writes the login first; what waited for the connection follows the login's reply.
    void beginWithTheLogin();
    void write(const QByteArray& frame);
    void watchSilenceAfterBeat();
    /// Closes the connection and reports it lost, as the system reports a broken one.
    void dropConnection(const QString& reason);
    void stopWatching();
    void onSilence();
    void onConnectUnanswered();
    void onLoginUnanswered();

    Inject<IPacker> packer{this};
    TcpSocket socket_;
    SocketStage stage_ = SocketStage::NONE;
    /// What waits for the connection.
    std::vector<QByteArray> queue_;
    /// What waits on the connection for the login's reply.
    std::vector<QByteArray> afterLogin_;
    Callback<> retry_;
    Alarm retryAlarm_{[this] { std::exchange(retry_, {})(); }};
    /// From `disConnect` to the next `connect`. What a class sends while it is being torn down must not reach the
    /// server of the next one.
    bool isClassOver_ = false;
    /// Whether the server has answered a beat on this connection. A server may leave beats unanswered, so only one
    /// that has answered may be judged by its silence.
    bool isAnsweringBeats_ = false;
    Clock::Duration lastArrival_{};
    Alarm silenceAlarm_{[this] { onSilence(); }};
    /// A connect that the network swallows would otherwise wait for the system's own limit, minutes.
    Alarm connectAlarm_{[this] { onConnectUnanswered(); }};
    /// From the login until the server answers it.
    Alarm loginAlarm_{[this] { onLoginUnanswered(); }};
    /// The time that `failAt` gives, which outlasts each connect and each retry's wait.
    Alarm deadlineAlarm_{[this] {
        forgetRetry();
        dropConnection("the class has not got back in by its deadline");
    }};
};

} // namespace velquo
