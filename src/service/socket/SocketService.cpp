#include "service/socket/SocketService.h"

#include "app/log/Logger.h"
#include "events/packer/PackErrorMessageEvent.h"
#include "events/packer/PackMeetingEvents.h"
#include "platform/base/Concat.h"
#include "service/parse/Frame.h"
#include "service/parse/IPacker.h"
#include "service/socket/SocketEvent.h"

#include <algorithm>
#include <optional>

namespace velquo {

namespace {

/// How long a server that answers beats may send nothing while beats go out before it counts as hung. Its system
/// still acknowledges what is sent, so the socket's own dead-peer watch never fires.
constexpr Seconds SILENCE_LIMIT = 60s;

/// How long a connected server may leave the login unanswered. A hung server process whose system still accepts
/// connections would otherwise keep each retry waiting until the class's deadline.
constexpr Seconds LOGIN_LIMIT = 25s;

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

/// Queues a frame. One login and one beat say all that many would.
void enqueue(std::vector<QByteArray>& queue, const QByteArray& frame) {
    if (isLogin(frame))
        std::erase_if(queue, isLogin);
    else if (isBeat(frame))
        std::erase_if(queue, isBeat);
    queue.push_back(frame);
}

} // namespace

void SocketService::constructed() {
    bus().addEventListener(PackMeetingEvent::PACK_MEETING_CONNECTED, this, &SocketService::onLoginAccepted);
    // Before the login's reply nothing else has been sent, so an error is the login's refusal: the server is alive.
    bus().addEventListener(PackErrorMessageEvent::PACK_ERROR_MESSAGE, this, &SocketService::onLoginRefused);
    bus().addEventListener(PackHeartBeatEvent::HEART, this, [this] { isAnsweringBeats_ = true; });
}

void SocketService::connect(const QString& host, int port) {
    Logger::log(concat("[SocketService] connect ", host, " : ", port));
    isClassOver_ = false;
    isAnsweringBeats_ = false;
    stopWatching();
    forgetRetry();
    packer->reset();
    // What waited for the login's reply on the last connection waits for this one.
    queue_.insert(queue_.begin(), afterLogin_.begin(), afterLogin_.end());
    afterLogin_.clear();
    stage_ = SocketStage::CONNECTING;
    connectAlarm_.setIn(CONNECT_LIMIT);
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
    deadlineAlarm_.cancel();
    queue_.clear();
    afterLogin_.clear();
    stage_ = SocketStage::NONE;
    isClassOver_ = true;
}

void SocketService::retryAfter(Seconds delay, Callback<> retry) {
    retry_ = std::move(retry);
    retryAlarm_.setIn(delay);
}

void SocketService::failAt(std::optional<Clock::Duration> time) {
    if (time)
        deadlineAlarm_.setAt(*time);
    else
        deadlineAlarm_.cancel();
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
    if (!connected())
        return enqueue(queue_, frame);
    const bool waitsForTheLogin = stage_ == SocketStage::AWAITING_LOGIN || stage_ == SocketStage::LOGIN_REFUSED;
    if (waitsForTheLogin && !isLogin(frame))
        return enqueue(afterLogin_, frame);
    write(frame);
}

void SocketService::write(const QByteArray& frame) {
    socket_.write(frame);
    if (isLogin(frame)) {
        stage_ = SocketStage::AWAITING_LOGIN;
        loginAlarm_.setIn(LOGIN_LIMIT);
    } else if (isBeat(frame)) {
        watchSilenceAfterBeat();
    }
}

void SocketService::onConnected() {
    connectAlarm_.cancel();
    stage_ = SocketStage::OPEN;
    dispatch(SocketEvent{SocketEvent::SUCCESS});
    beginWithTheLogin();
}

void SocketService::beginWithTheLogin() {
    std::vector<QByteArray> waiting = std::exchange(queue_, {});
    if (const auto login = std::ranges::find_if(waiting, isLogin); login != waiting.end())
        std::rotate(waiting.begin(), login, std::next(login));
    for (const QByteArray& frame : waiting)
        callRemote(frame);
}

void SocketService::onLoginAccepted() {
    loginAlarm_.cancel();
    stage_ = SocketStage::LOGGED_IN;
    for (const QByteArray& frame : std::exchange(afterLogin_, {}))
        callRemote(frame);
}

void SocketService::onLoginRefused() {
    if (stage_ != SocketStage::AWAITING_LOGIN)
        return;
    loginAlarm_.cancel();
    stage_ = SocketStage::LOGIN_REFUSED;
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

void SocketService::onSilence() {
    dropConnection(concat("the server has sent nothing for ", SILENCE_LIMIT.count(),
                          " s of beats, although it answered them before"));
}

void SocketService::onConnectUnanswered() {
    dropConnection(concat("the server has not accepted the connection within ", CONNECT_LIMIT.count(), " s"));
}

void SocketService::onLoginUnanswered() {
    dropConnection(concat("the server has not answered the login within ", LOGIN_LIMIT.count(), " s"));
}

void SocketService::dropConnection(const QString& reason) {
    socket_.close();
    onIOError(reason);
}

void SocketService::stopWatching() {
    silenceAlarm_.cancel();
    connectAlarm_.cancel();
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
