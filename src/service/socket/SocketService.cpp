#include "service/socket/SocketService.h"

#include "app/log/Logger.h"
#include "events/packer/PackMeetingEvents.h"
#include "platform/base/Concat.h"
#include "service/parse/Frame.h"
#include "service/parse/IPacker.h"
#include "service/socket/SocketEvent.h"

#include <optional>

namespace velquo {

namespace {

/// How long a server that answers beats may send nothing while beats go out before it counts as hung. Its system
/// still acknowledges what is sent, so the socket's own dead-peer watch never fires.
constexpr Seconds SILENCE_LIMIT = 60s;

/// How long a connected server may leave the login unanswered. A hung server process whose system still accepts
/// connections would otherwise keep each retry waiting for ever.
constexpr Seconds LOGIN_LIMIT = 60s;

std::optional<FrameHeader> headerOf(const QByteArray& frame) {
    if (frame.size() < FrameHeader::SIZE)
        return std::nullopt;
    ByteBuffer in{frame};
    return FrameHeader::read(in);
}

bool isLogin(const QByteArray& frame) {
    const auto header = headerOf(frame);
    return header && header->appModule == PackModuleType::MEETING &&
           header->commandType == codeOf(PackMeetingType::USER_CONNECT);
}

bool isBeat(const QByteArray& frame) {
    const auto header = headerOf(frame);
    return header && header->protocolType == PackProtocolType::HEART_REQUEST;
}

} // namespace

void SocketService::constructed() {
    // Not at the TCP connect: a server that accepts and then closes would be retried for ever.
    bus().addEventListener(PackMeetingEvent::PACK_MEETING_CONNECTED, this, [this] {
        conect_times = 0;
        loginAlarm_.cancel();
    });
    bus().addEventListener(PackHeartBeatEvent::HEART, this, [this] { isAnsweringBeats_ = true; });
}

void SocketService::connect(const QString& host, int port) {
    Logger::log(concat("[SocketService] connect ", host, " : ", port));
    isClassOver_ = false;
    isAnsweringBeats_ = false;
    stopWatching();
    forgetRetry();
    packer->reset();
    socket_.connect(host, port,
                    {.connected = {this, &SocketService::onConnected},
                     .received = {this, &SocketService::onData},
                     .closed = {this, &SocketService::onClose},
                     .failed = {this, &SocketService::onIOError}});
}

void SocketService::disConnect() {
    Logger::log("[SocketService] disConnect ");
    socket_.close();
    stopWatching();
    forgetRetry();
    queue_.clear();
    conect_times = 0;
    isClassOver_ = true;
}

void SocketService::retryAfter(Seconds delay, Callback<> retry) {
    retry_ = std::move(retry);
    retryAlarm_.setIn(delay);
}

void SocketService::forgetRetry() {
    retryAlarm_.cancel();
    retry_ = {};
}

bool SocketService::connected() const {
    return socket_.connected();
}

QByteArray SocketService::encode(PackCmdInVO& record) {
    return packer->pack(record);
}

void SocketService::callRemote(const QByteArray& frame) {
    if (frame.isEmpty() || isClassOver_)
        return;
    if (connected()) {
        socket_.write(frame);
        if (isBeat(frame))
            watchSilenceAfterBeat();
        return;
    }
    // Each attempt to connect brings a login of its own.
    if (isLogin(frame))
        std::erase_if(queue_, isLogin);
    queue_.push_back(frame);
}

void SocketService::onConnected() {
    loginAlarm_.setIn(LOGIN_LIMIT);
    dispatch(SocketEvent{SocketEvent::SUCCESS});
    for (const QByteArray& frame : std::exchange(queue_, {}))
        callRemote(frame);
}

void SocketService::watchSilenceAfterBeat() {
    if (!isAnsweringBeats_ || silenceAlarm_.isSet())
        return;
    // A beat period longer than the limit still leaves the server the whole limit to answer.
    const Clock::Duration silentUntil = lastArrival_ + toClockDuration(SILENCE_LIMIT);
    if (silentUntil > Clock::sinceStart())
        silenceAlarm_.setAt(silentUntil);
    else
        silenceAlarm_.setIn(SILENCE_LIMIT);
}

void SocketService::dropConnection(const QString& reason) {
    socket_.close();
    onIOError(reason);
}

void SocketService::stopWatching() {
    silenceAlarm_.cancel();
    loginAlarm_.cancel();
}

void SocketService::onData(const QByteArray& chunk) {
    lastArrival_ = Clock::sinceStart();
    silenceAlarm_.cancel();
    dispatch(SocketEvent{SocketEvent::SOCKET_DATA});
    if (packer->unpack(chunk) == StreamState::BROKEN && !isClassOver_)
        dropConnection("a frame has a negative length");
}

void SocketService::onClose() {
    Logger::log("[SocketService] onClose");
    stopWatching();
    dispatch(SocketEvent{SocketEvent::CLOSE});
}

void SocketService::onIOError(const QString& reason) {
    Logger::log("[SocketService] onIOError " + reason);
    stopWatching();
    dispatch(SocketEvent{SocketEvent::ERROR});
}

} // namespace velquo
