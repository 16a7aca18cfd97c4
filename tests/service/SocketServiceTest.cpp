#include "events/packer/PackMeetingEvents.h"
#include "events/packer/PackSystemEvents.h"
#include "platform/events/TurnBudget.h"
#include "platform/time/Clock.h"
#include "rehearsal/StandInServer.h"
#include "service/socket/ISocketService.h"
#include "service/socket/SocketEvent.h"
#include "support/Heap.h"
#include "support/ProtocolRig.h"
#include "support/Waiting.h"

#include <QAbstractEventDispatcher>

#include <gmock/gmock.h>

#include <numeric>

namespace velquo::test {
namespace {

using rehearsal::Message;
using rehearsal::Payload;
using testing::ElementsAre;

constexpr rehearsal::MessageId LOGIN{1, 1};
constexpr rehearsal::MessageId SETTING{7, 1};
constexpr int HEART = -1;

QByteArray word(int value) {
    return Message::command(SETTING, Payload{}.i32(value)).frame();
}

/// A client that notes the setting words and heartbeats that it hears, and how its connection fares.
struct Peer : ProtocolRig {
    Peer() {
        bus().addEventListener(PackSystemSyncSettingEvent::PACK_SYSTEM_SYNC_SETTING,
                               [this](PackSystemSyncSettingEvent& event) { heard.push_back(event.obj); });
        bus().addEventListener(PackHeartBeatEvent::HEART, [this] { heard.push_back(HEART); });
        bus().addEventListener(SocketEvent::ERROR, [this] { ++errors; });
        bus().addEventListener(SocketEvent::CLOSE, [this] { ++closes; });
    }

    void send(PackCmdInVO&& record) const { socket().callRemote(socket().encode(record)); }

    void sendWord(int value) const {
        PackSystemCmd_1 record;
        record.setting = value;
        record.forwardType = PackCmdInVO::FORWARD_CALL;
        send(std::move(record));
    }

    std::vector<int> heard;
    int errors = 0;
    int closes = 0;
};

TEST(Reassembly, AnyChunkingRaisesTheSameEventsAndABadFrameLosesOnlyItself) {
    const QByteArray stream = word(1) + Message::command(SETTING, Payload{}.i16(9)).frame() + word(2) +
                              Message::command({42, 1}, Payload{}.i32(9)).frame() +
                              QByteArray::fromHex("00000000 08 01 0007 0001") +
                              Message::command({7, 7}, Payload{}.i8(1).i8(1).i32(0x7fffffff)).frame() + word(3) +
                              QByteArray::fromHex("00000000 00 03 0014 0000");
    // Frames of one read may also be handled a turn at a time.
    for (const auto allowance : {TurnBudget::Allowance::max(), TurnBudget::Allowance::zero()}) {
        TurnBudget::setAllowance(allowance);
        for (const qsizetype chunkSize : {stream.size(), qsizetype{1}, qsizetype{7}, qsizetype{40}}) {
            Peer client;
            for (qsizetype start = 0; start < stream.size(); start += chunkSize)
                EXPECT_EQ(client.router().unpack(stream.mid(start, chunkSize)), StreamState::INTACT);
            settle();
            EXPECT_THAT(client.heard, ElementsAre(1, 2, 3, HEART)) << chunkSize;
        }
    }
}

TEST(Reassembly, ALongReadIsHandledOverSeveralTurnsInOrder) {
    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    Peer client;
    EXPECT_EQ(client.router().unpack(word(1) + word(2) + word(3)), StreamState::INTACT);
    EXPECT_THAT(client.heard, ElementsAre(1));
    EXPECT_EQ(client.router().unpack(word(4)), StreamState::INTACT);
    EXPECT_THAT(client.heard, ElementsAre(1, 2));
    settle();
    EXPECT_THAT(client.heard, ElementsAre(1, 2, 3, 4));
}

TEST(Reassembly, FramesThatWaitWhileMoreArriveComeWholeAndInOrder) {
    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    std::vector<int> sent(300);
    std::iota(sent.begin(), sent.end(), 1);
    QByteArray stream;
    for (const int value : sent)
        stream += word(value);
    Peer client;
    // Uneven chunks between turns, so that more frames wait after each and a frame is cut off anywhere.
    const std::array chunkSizes{qsizetype{5}, qsizetype{64}, qsizetype{200}};
    qsizetype start = 0;
    for (std::size_t chunk = 0; start < stream.size(); ++chunk) {
        const qsizetype chunkSize = chunkSizes.at(chunk % chunkSizes.size());
        EXPECT_EQ(client.router().unpack(stream.mid(start, chunkSize)), StreamState::INTACT);
        start += chunkSize;
        QAbstractEventDispatcher::instance()->processEvents({});
    }
    EXPECT_LT(client.heard.size(), sent.size());
    settle();
    EXPECT_EQ(client.heard, sent);
}

TEST(Reassembly, ALongReadWaitsAsItsBytesRatherThanAsItsFrames) {
    if (!HAS_SYSTEM_ALLOCATOR)
        GTEST_SKIP() << "The sanitizers' allocators answer no statistics.";
    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    Peer client;
    const QByteArray chunk = word(1).repeated(10'000);
    const std::size_t before = heapInUse();
    client.router().unpack(chunk);
    // Cut out at once, the frames would take six times the chunk.
    EXPECT_LT(heapInUse() - before, 2 * static_cast<std::size_t>(chunk.size()));
    EXPECT_TRUE(waitUntil([&] { return client.heard.size() == 10'000U; }));
}

TEST(Reassembly, ABreakIsReportedAtOnceAfterEveryFrameBeforeIt) {
    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    const QByteArray stream = word(3) + word(4) + QByteArray::fromHex("ffffffff 08 01 0007 0001") + word(5);
    for (const qsizetype chunkSize : {stream.size(), qsizetype{1}, qsizetype{7}}) {
        Peer client;
        // Frames of an earlier read still wait for their turn.
        EXPECT_EQ(client.router().unpack(word(1) + word(2)), StreamState::INTACT);
        StreamState state = StreamState::INTACT;
        for (qsizetype start = 0; start < stream.size() && state == StreamState::INTACT; start += chunkSize)
            state = client.router().unpack(stream.mid(start, chunkSize));
        EXPECT_EQ(state, StreamState::BROKEN) << chunkSize;
        EXPECT_THAT(client.heard, ElementsAre(1, 2, 3, 4)) << chunkSize;
        EXPECT_EQ(client.router().unpack(word(6)), StreamState::BROKEN);
        settle();
        EXPECT_THAT(client.heard, ElementsAre(1, 2, 3, 4)) << chunkSize;
    }
}

TEST(Reassembly, AResetDropsTheFramesThatWaitAndTheOneStillArriving) {
    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    Peer client;
    EXPECT_EQ(client.router().unpack(word(1) + word(2) + word(3) + word(4).first(20)), StreamState::INTACT);
    client.router().reset();
    EXPECT_EQ(client.router().unpack(word(5)), StreamState::INTACT);
    settle();
    EXPECT_THAT(client.heard, ElementsAre(1, 5));
}

class Socket : public testing::Test {
protected:
    void connect() { client.socket().connect("127.0.0.1", server.port()); }

    void connectAndWait() {
        const int before = server.connectionCount();
        connect();
        ASSERT_TRUE(waitUntil([&] { return client.socket().connected() && server.connectionCount() > before; }));
    }

    /// The setting words that the server has got, with 0 for a login, once a heartbeat has flushed the line.
    std::vector<int> arrived() {
        client.send(PackHeartBeatCmd{});
        server.waitFor({20, 0});
        std::vector<int> words;
        for (const Message& message : server.received())
            if (message.kind == Message::COMMAND)
                words.push_back(message.id == LOGIN ? 0 : message.reader().i32());
        return words;
    }

    rehearsal::StandInServer server;
    Peer client;
};

TEST_F(Socket, ANewConnectionBeginsWithItsOneLoginAndWhatWaitedFollowsTheReply) {
    server.stop();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        connect();
        client.send(PackMeetingCmd_1{});
        ASSERT_TRUE(waitUntil([&] { return client.errors == attempt; }));
        EXPECT_FALSE(client.socket().connected());
        client.sendWord(attempt);
        client.send(PackHeartBeatCmd{});
    }
    server.listen();
    connect();
    client.send(PackMeetingCmd_1{});
    ASSERT_TRUE(waitUntil([&] { return !server.received().empty(); }));
    client.sendWord(3);
    settle();
    EXPECT_THAT(server.firstMessages(), ElementsAre(LOGIN));
    EXPECT_EQ(server.received().size(), 1);

    bool isAccepted = false;
    client.bus().addEventListener(PackMeetingEvent::PACK_MEETING_CONNECTED, [&] { isAccepted = true; });
    server.send(Message::reply(LOGIN, QByteArray(33, '\0')));
    ASSERT_TRUE(waitUntil([&] { return isAccepted; }));
    EXPECT_THAT(arrived(), ElementsAre(0, 1, 2, 3));
    // One of the two beats waited, and `arrived` sent another.
    server.waitFor({20, 0});
    settle();
    EXPECT_EQ(server.received({20, 0}).size(), 2);
}

TEST_F(Socket, NothingOfOneClassReachesTheNext) {
    client.send(PackMeetingCmd_1{});
    client.sendWord(1);
    client.socket().disConnect();
    client.sendWord(2);

    connect();
    client.sendWord(3);
    EXPECT_THAT(arrived(), ElementsAre(3));
}

TEST_F(Socket, ALoginThatCannotBeEncodedIsNotSentInPart) {
    PackMeetingCmd_1 login;
    login.meetingVo.token = QString(65'536, u'x');
    connect();
    client.send(std::move(login));
    client.sendWord(1);
    EXPECT_THAT(arrived(), ElementsAre(1));
}

TEST_F(Socket, WhatIsSentWhileTheLoginAwaitsItsReplyWaitsForIt) {
    for (const bool isAccepted : {true, false}) {
        SCOPED_TRACE(isAccepted ? "accepted" : "refused");
        const std::size_t before = server.received().size();
        connect();
        client.send(PackMeetingCmd_1{});
        ASSERT_TRUE(waitUntil([&] { return server.received().size() > before; }));
        EXPECT_EQ(client.socket().stage(), SocketStage::AWAITING_LOGIN);
        client.sendWord(1);
        settle();
        EXPECT_EQ(server.received().size(), before + 1);

        server.send(isAccepted ? Message::reply(LOGIN, QByteArray(33, '\0')) : Message::error(LOGIN, -100001));
        const SocketStage answered = isAccepted ? SocketStage::LOGGED_IN : SocketStage::LOGIN_REFUSED;
        ASSERT_TRUE(waitUntil([&] { return client.socket().stage() == answered; }));
        client.sendWord(2);
        settle();
        EXPECT_EQ(server.received().size(), before + (isAccepted ? 3 : 1));
    }
}

TEST_F(Socket, ADeadlineEndsWhateverIsUnderWayWithOneError) {
    Clock::freeze();
    const std::shared_ptr<void> thawClock{nullptr, [](void*) { Clock::reset(); }};
    const auto in = [](Seconds delay) { return Clock::sinceStart() + toClockDuration(delay); };
    ISocketService& socket = client.socket();

    connectAndWait();
    client.send(PackMeetingCmd_1{});
    socket.failAt(in(1s));
    Clock::advance(0.9s);
    settle();
    EXPECT_EQ(client.errors, 0);
    Clock::advance(0.1s);
    EXPECT_EQ(client.errors, 1);
    EXPECT_FALSE(socket.connected());

    bool hasRetried = false;
    socket.retryAfter(10s, [&] { hasRetried = true; });
    socket.failAt(in(2s));
    Clock::advance(2s);
    EXPECT_EQ(client.errors, 2);
    Clock::advance(10s);
    EXPECT_FALSE(hasRetried);

    // Lifted, or forgotten at the end of the class, it ends nothing.
    connectAndWait();
    socket.failAt(in(1s));
    socket.failAt(std::nullopt);
    socket.failAt(in(1s));
    socket.disConnect();
    Clock::advance(2s);
    settle();
    EXPECT_EQ(client.errors, 2);
}

TEST_F(Socket, ANewConnectionForgetsHalfAFrame) {
    connectAndWait();
    server.sendBytes(word(1) + word(2).first(15));
    server.dropClients();
    ASSERT_TRUE(waitUntil([&] { return client.closes == 1; }));

    connectAndWait();
    server.sendBytes(word(3));
    ASSERT_TRUE(waitUntil([&] { return client.heard.size() == 2; }));
    EXPECT_THAT(client.heard, ElementsAre(1, 3));
    EXPECT_EQ(client.errors, 0);
}

TEST_F(Socket, NegativeLengthEndsTheConnectionWithOneError) {
    connectAndWait();
    server.sendBytes(word(1) + QByteArray::fromHex("ffffffff 08 01 0007 0001") + word(2));
    ASSERT_TRUE(waitUntil([&] { return server.clients().empty(); }));
    EXPECT_FALSE(client.socket().connected());

    connectAndWait();
    server.sendBytes(word(3));
    ASSERT_TRUE(waitUntil([&] { return client.heard.size() == 2; }));
    EXPECT_THAT(client.heard, ElementsAre(1, 3));
    EXPECT_EQ(client.errors, 1);
    EXPECT_EQ(client.closes, 0);
}

TEST_F(Socket, AHandlerMayDisconnectInTheMiddleOfAChunk) {
    client.bus().addEventListener(PackSystemSyncSettingEvent::PACK_SYSTEM_SYNC_SETTING,
                                  [&] { client.socket().disConnect(); });
    connectAndWait();
    server.sendBytes(word(1) + word(2));
    ASSERT_TRUE(waitUntil([&] { return server.clients().empty(); }));
    EXPECT_THAT(client.heard, ElementsAre(1, 2));
    EXPECT_EQ(client.errors + client.closes, 0);
}

TEST_F(Socket, AHandlerThatReconnectsDropsTheRestOfTheChunk) {
    client.bus().addEventListener(PackSystemSyncSettingEvent::PACK_SYSTEM_SYNC_SETTING, [&] { connect(); });
    connectAndWait();
    server.sendBytes(word(1) + word(2));
    ASSERT_TRUE(waitUntil([&] { return server.connectionCount() == 2; }));
    EXPECT_THAT(client.heard, ElementsAre(1));
}

TEST(StandInServer, ForwardsByForwardType) {
    rehearsal::StandInServer server;
    std::array<Peer, 3> peers;
    for (int userId = 1; const Peer& peer : peers) {
        peer.socket().connect("127.0.0.1", server.port());
        const int roomId = userId == 3 ? 2 : 1;
        peer.socket().callRemote(Message::command({6, 1}, Payload{}.i32(userId).i32(roomId).i32(1), userId).frame());
        server.waitFor({6, 1});
        ++userId;
    }
    for (const int forward : {0, 2, 3, 4, 5, 1}) {
        Message message = Message::command(SETTING, Payload{}.i32(forward), 1);
        message.forward = Message::Forward{forward};
        message.listedUsers = {3};
        peers[0].socket().callRemote(message.frame());
    }
    ASSERT_TRUE(waitUntil([&] {
        return std::ranges::all_of(peers, [](const Peer& p) { return !p.heard.empty() && p.heard.back() == 1; });
    }));
    EXPECT_THAT(peers[0].heard, ElementsAre(2, 1));
    EXPECT_THAT(peers[1].heard, ElementsAre(2, 3, 1));
    EXPECT_THAT(peers[2].heard, ElementsAre(4, 1));
}

} // namespace
} // namespace velquo::test
