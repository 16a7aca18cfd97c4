#include "service/socket/SocketService.h"

#include "app/log/Logger.h"
#include "events/packer/PackMeetingEvents.h"
#include "platform/base/Concat.h"
#include "service/parse/Frame.h"
#include "service/parse/IPacker.h"
#include "service/socket/SocketEvent.h"

namespace velquo {

namespace {

bool isLogin(const QByteArray& frame) {
    if (frame.size() < FrameHeader::SIZE)
        return false;
    ByteBuffer in{frame};
    const FrameHeader header = FrameHeader::read(in);
    return header.appModule == PackModuleType::MEETING && header.commandType == codeOf(PackMeetingType::USER_CONNECT);
}

} // namespace

void SocketService::constructed() {
    // Not at the TCP connect: a server that accepts and then closes would be retried for ever.
    bus().addEventListener(PackMeetingEvent::PACK_MEETING_CONNECTED, this, [this] { conect_times = 0; });
}

void SocketService::connect(const QString& host, int port) {
    Logger::log(concat("[SocketService] connect ", host, " : ", port));
    isClassOver_ = false;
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
        return;
    }
    // Each attempt to connect brings a login of its own.
    if (isLogin(frame))
        std::erase_if(queue_, isLogin);
    queue_.push_back(frame);
}

void SocketService::onConnected() {
    dispatch(SocketEvent{SocketEvent::SUCCESS});
    for (const QByteArray& frame : std::exchange(queue_, {}))
        callRemote(frame);
}

void SocketService::onData(const QByteArray& chunk) {
    dispatch(SocketEvent{SocketEvent::SOCKET_DATA});
    if (packer->unpack(chunk) == StreamState::BROKEN && !isClassOver_) {
        socket_.close();
        onIOError("a frame has a negative length");
    }
}

void SocketService::onClose() {
    Logger::log("[SocketService] onClose");
    dispatch(SocketEvent{SocketEvent::CLOSE});
}

void SocketService::onIOError(const QString& reason) {
    Logger::log("[SocketService] onIOError " + reason);
    dispatch(SocketEvent{SocketEvent::ERROR});
}

} // namespace velquo
