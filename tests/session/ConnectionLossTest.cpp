#include "app/config/LanguageUtil.h"
#include "chat/richtext/RichTextInput.h"
#include "events/packer/PackMeetingEvents.h"
#include "media/connection/IStreamService.h"
#include "platform/base/Concat.h"
#include "platform/media/Sound.h"
#include "platform/net/TcpSocket.h"
#include "service/constants/StreamConstants.h"
#include "service/socket/ISocketService.h"
#include "service/socket/SocketEvent.h"
#include "session/alert/AlertEvent.h"
#include "support/ClassroomTest.h"
#include "support/DroppedPackets.h"
#include "support/ShownTexts.h"
#include "view/mview/switches/ButtonUserAudioView.h"
#include "view/popup/PopupEvents.h"
#include "view/top/TopButtonView.h"

#include <QTcpServer>

namespace velquo::test {
namespace {

class ConnectionLossTest : public ClassroomTest {
protected:
    explicit ConnectionLossTest(const Launch& device = {}) {
        boot(device);
        bus().addEventListener(AlertEvent::OPEN,
                               [this](AlertEvent& alert) { lossAlerts += alert.vo.type == AlertKind::SERVER_DOZE; });
        bus().addEventListener(PackMeetingToServerEvent::CONNECT, [this] {
            ++attempts;
            isConnecting = true;
        });
        // Before the retry that the event may start.
        for (const EventType outcome : {SocketEvent::SUCCESS, SocketEvent::ERROR, SocketEvent::CLOSE})
            bus().addEventListener(outcome, [this] { isConnecting = false; }, {.priority = 1});
        for (const EventType loss : {SocketEvent::CLOSE, SocketEvent::ERROR})
            bus().addEventListener(loss, [this] { ++losses; });
        entries = &record<PopupViewEvent>(PopupViewEvent::CLOSE_LOADING);
    }

    /// Steps the clock a second at a time, and lets each connect and room entry that a step starts finish in real
    /// time, for `time` or until `done`.
    bool passTime(Seconds time, const std::function<bool()>& done = [] { return false; }) {
        const auto isBusy = [&] {
            const bool isEntering =
                model<ISocketService>().connected() && server.received({1, 1}).size() > server.received({2, 4}).size();
            return isConnecting || isEntering;
        };
        for (Seconds passed = 0s;; passed += 1s) {
            (void)waitUntil([&] { return done() || !isBusy(); }, 10s);
            if (done() || passed >= time)
                return done();
            advance(1s);
        }
    }

    [[nodiscard]] bool showsReconnecting() const { return shownTexts(*stage).contains(LanguageUtil::getText(520)); }

    /// The class is back when a room entry has ended on a live connection since the test began to count.
    [[nodiscard]] bool isBack() const { return entries->size() > entriesBefore && model<ISocketService>().connected(); }

    /// The server closes the next connections as soon as it has accepted them.
    void closeNext(int count) {
        server.onConnect = [count](auto& client) mutable {
            if (count-- > 0)
                client.drop();
        };
    }

    [[nodiscard]] bool waitForLossAlerts(int count) const {
        return waitUntil([&] { return lossAlerts >= count; });
    }

    int lossAlerts = 0;
    int attempts = 0;
    bool isConnecting = false;
    int losses = 0;
    /// The ends of room entries.
    std::deque<PopupViewEvent>* entries = nullptr;
    std::size_t entriesBefore = 0;
};

TEST_F(ConnectionLossTest, AServerThatIsBackWithinHalfAMinuteGetsTheClassBackByItself) {
    enter();
    for (const Seconds downtime : {5s, 20s, 30s}) {
        SCOPED_TRACE(downtime.count());
        const int joined = 30 + static_cast<int>(downtime.count());
        server.stop();
        classroom.join({.id = joined});
        entriesBefore = entries->size();
        EXPECT_FALSE(passTime(downtime, [&] { return lossAlerts > 0 || isBack(); }));
        EXPECT_TRUE(showsReconnecting());
        savePicture("reconnecting-1");
        server.listen();
        ASSERT_TRUE(passTime(30s, [&] { return lossAlerts > 0 || isBack(); }));
        EXPECT_EQ(lossAlerts, 0);
        EXPECT_TRUE(isBack());
        EXPECT_FALSE(showsReconnecting());
        sync();
        EXPECT_NE(model<IUserModel>().getUser(joined), nullptr);
    }
}

struct LargeScreenLossTest : ConnectionLossTest {
    LargeScreenLossTest() : ConnectionLossTest({.sizeClass = 2}) {}
};

TEST_F(LargeScreenLossTest, TheNoteThatTheClassIsReconnectingSpeaksEnglishInSizeClass2) {
    enter({.sizeClass = 2, .language = "en"});
    entriesBefore = entries->size();
    server.stop();
    ASSERT_TRUE(waitUntil([&] { return showsReconnecting(); }));
    EXPECT_EQ(LanguageUtil::getText(520), "Reconnecting…");
    savePicture("reconnecting-2");
    server.listen();
    ASSERT_TRUE(passTime(30s, [&] { return isBack(); }));
    EXPECT_FALSE(showsReconnecting());
}

TEST_F(ConnectionLossTest, WhileTheClassIsOutOfReachTheHandAndTheChatDoNotPretend) {
    constexpr MessageId HAND{6, 15};
    constexpr MessageId CHAT{5, 1};
    enter();
    tap(find<VqChatMessageBtnView>());
    advance(1s);
    const auto hand = find<ButtonUserAudioView>();
    const QString handDown = hand->caption();
    const auto input = find<RichTextInput>();

    server.stop();
    ASSERT_TRUE(waitUntil([&] { return showsReconnecting(); }));
    tap(hand);
    tap(input);
    type("hello\n");
    advance(1s);
    EXPECT_EQ(hand->caption(), handDown);
    EXPECT_EQ(input->realText(), "hello");

    server.listen();
    ASSERT_TRUE(passTime(30s, [&] { return isBack(); }));
    sync();
    EXPECT_TRUE(server.received(HAND).empty());
    EXPECT_TRUE(server.received(CHAT).empty());
    // The warning that there is no microphone comes with each login.
    raise(AlertEvent{AlertEvent::CLOSE});
    tap(hand);
    tap(input);
    pressKey(KeyEvent::ENTER);
    advance(1s);
    EXPECT_NE(hand->caption(), handDown);
    server.waitFor(HAND);
    auto chat = server.waitFor(CHAT).reader();
    chat.take(4 + 4);
    chat.utf();
    EXPECT_TRUE(chat.utf().contains("hello"));
}

TEST_F(ConnectionLossTest, AServerThatKeepsFailingEndsInOneAlertAfterThreeSpacedRetries) {
    closeNext(100);
    for (const int classNumber : {1, 2}) {
        startEntering();
        ASSERT_TRUE(waitUntil([&] { return attempts == 4 * classNumber - 3; }));
        passTime(40s);
        EXPECT_EQ(server.connectionCount(), 4 * classNumber - 1);
        EXPECT_EQ(lossAlerts, classNumber - 1);
        EXPECT_TRUE(showsReconnecting());
        passTime(20s);
        EXPECT_EQ(server.connectionCount(), 4 * classNumber);
        EXPECT_EQ(lossAlerts, classNumber);
        EXPECT_FALSE(showsReconnecting());
        EXPECT_FALSE(model<IStreamService>().hasConnected(StreamConst::audioFMS));
        EXPECT_EQ(globalSoundVolume(), 0);
        logOut();
        EXPECT_EQ(globalSoundVolume(), 1);
    }
}

TEST_F(ConnectionLossTest, ALogoutDropsTheRetryThatWaits) {
    enter();
    server.stop();
    ASSERT_TRUE(waitUntil([&] { return !isConnecting && attempts == 2; }));
    logOut();
    server.listen();
    passTime(60s);
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_EQ(lossAlerts, 0);
}

TEST_F(ConnectionLossTest, AConnectionWhosePacketsAreDroppedIsGivenUpAndTheClassComesBack) {
    if (const QString reason = DroppedPackets::whyNotPossible(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    TcpSocket::setDeadPeerLimit(3s);
    const std::shared_ptr<void> restoreLimit{nullptr,
                                             [](void*) { TcpSocket::setDeadPeerLimit(TcpSocket::DEAD_PEER_LIMIT); }};
    enter();
    for (const bool isWriting : {false, true}) {
        SCOPED_TRACE(isWriting ? "writing" : "silent");
        const int lossesBefore = losses;
        entriesBefore = entries->size();
        {
            const DroppedPackets dropped{server.port()};
            ASSERT_TRUE(dropped.reason().isEmpty()) << dropped.reason().toStdString();
            if (isWriting)
                raise(PackSystemToServerHeartBeatEvent{PackSystemToServerHeartBeatEvent::BEAT});
            EXPECT_TRUE(waitUntil([&] { return losses > lossesBefore; }, 15s));
        }
        ASSERT_TRUE(passTime(30s, [&] { return isBack(); }));
        EXPECT_EQ(lossAlerts, 0);
    }
}

struct HungServerTest : ConnectionLossTest {
    HungServerTest() {
        configure("heartBeat", "1");
        configure("heartBeatTime", "0");
    }

    /// The server stops answering beats; nothing else comes from it while the class is quiet.
    void stopAnsweringBeats() {
        server.on(BEAT, [](auto&, auto&) {});
    }

    static constexpr MessageId BEAT{20, 0};
};

TEST_F(HungServerTest, AServerThatAnsweredBeatsAndFallsSilentIsGivenUpWithinAMinute) {
    enter();
    const auto& replies = record(PackHeartBeatEvent::HEART);
    advance(5s);
    ASSERT_TRUE(waitUntil([&] { return !replies.empty(); }));
    stopAnsweringBeats();
    entriesBefore = entries->size();
    EXPECT_FALSE(passTime(59s, [&] { return losses > 0; }));
    ASSERT_TRUE(passTime(1s, [&] { return losses > 0; }));
    ASSERT_TRUE(passTime(30s, [&] { return isBack(); }));
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_EQ(lossAlerts, 0);
}

TEST_F(HungServerTest, AConnectionOnWhichNoBeatWasAnsweredIsNeverJudgedByItsSilence) {
    enter();
    stopAnsweringBeats();
    // The first connection has answered beats; the one after the cut starts afresh.
    entriesBefore = entries->size();
    server.dropClients();
    ASSERT_TRUE(passTime(30s, [&] { return isBack(); }));
    const int lossesBefore = losses;
    passTime(120s);
    EXPECT_GE(server.received(BEAT).size(), 20);
    EXPECT_EQ(losses, lossesBefore);
    EXPECT_EQ(server.connectionCount(), 2);
}

struct UnansweredLoginTest : ConnectionLossTest {
    /// The server accepts the next connections and leaves their first `count` logins unanswered, as a hung server
    /// process does while its system still accepts.
    void ignoreLogins(int count) {
        ignoredLogins = count;
        server.on(LOGIN, [this, answer = server.handlerOf(LOGIN)](auto& sender, const auto& login) {
            if (ignoredLogins-- <= 0)
                answer(sender, login);
        });
    }

    /// Cuts the entered class and waits for the loss.
    void cut() {
        server.dropClients();
        ASSERT_TRUE(waitUntil([&] { return losses == 1; }));
    }

    /// Lets the retry that waits `wait` connect and send its login.
    [[nodiscard]] bool retryLogsIn(Seconds wait) {
        const std::size_t logins = server.received(LOGIN).size();
        advance(wait);
        return waitUntil([&] { return server.received(LOGIN).size() > logins; });
    }

    static constexpr MessageId LOGIN{1, 1};
    int ignoredLogins = 0;
};

TEST_F(UnansweredLoginTest, EachUnansweredLoginIsGivenUpAfterAMinuteAndTheThirdRetryEndsInOneAlert) {
    enter();
    ignoreLogins(100);
    cut();
    for (const Seconds wait : {0s, 21s, 24s}) {
        SCOPED_TRACE(wait.count());
        ASSERT_TRUE(retryLogsIn(wait));
        const int lossesBefore = losses;
        advance(59s);
        EXPECT_EQ(losses, lossesBefore);
        EXPECT_TRUE(showsReconnecting());
        EXPECT_EQ(lossAlerts, 0);
        advance(1s);
        EXPECT_EQ(losses, lossesBefore + 1);
    }
    EXPECT_TRUE(waitForLossAlerts(1));
    passTime(60s);
    EXPECT_EQ(server.connectionCount(), 4);
    EXPECT_EQ(lossAlerts, 1);
    EXPECT_FALSE(showsReconnecting());
}

TEST_F(UnansweredLoginTest, AServerThatAnswersTheLoginOfALaterRetryGetsTheClassBack) {
    enter();
    ignoreLogins(2);
    cut();
    entriesBefore = entries->size();
    for (const Seconds wait : {0s, 21s}) {
        SCOPED_TRACE(wait.count());
        ASSERT_TRUE(retryLogsIn(wait));
        advance(60s);
    }
    ASSERT_TRUE(passTime(30s, [&] { return isBack(); }));
    EXPECT_EQ(server.connectionCount(), 4);
    EXPECT_EQ(lossAlerts, 0);
    EXPECT_FALSE(showsReconnecting());
    // The answered login renews the retries and its own wait ends: the class stays.
    const int lossesBefore = losses;
    advance(120s);
    EXPECT_EQ(losses, lossesBefore);
}

TEST_F(ConnectionLossTest, ASuccessOnTheThirdTryCarriesOneLoginAndRenewsTheRetries) {
    int refusals = 0;
    server.stop();
    bus().addEventListener(SocketEvent::ERROR,
                           [&](Event&) {
                               if (++refusals == 2)
                                   server.listen();
                           },
                           {.priority = 1});
    startEntering();
    ASSERT_TRUE(waitUntil([&] { return attempts > 0; }));
    ASSERT_TRUE(passTime(30s, [&] { return isBack(); }));
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(server.received({1, 1}).size(), 1);

    closeNext(2);
    server.dropClients();
    entriesBefore = entries->size();
    ASSERT_TRUE(passTime(60s, [&] { return isBack(); }));
    EXPECT_EQ(server.connectionCount(), 4);
    EXPECT_EQ(lossAlerts, 0);
}

TEST_F(ConnectionLossTest, MediaConnectionsThatFailBeforeTheLoginRaiseOneAlert) {
    nginx.stop();
    startEntering();
    ASSERT_TRUE(waitForLossAlerts(1));
    advance(60s);
    EXPECT_EQ(lossAlerts, 1);
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(ConnectionLossTest, ASilentMediaServerIsGivenSixSeconds) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    startEntering({.parameters = concat("videoFMS_url=rtmp://127.0.0.1:", silent.serverPort(), "/live")});
    ASSERT_TRUE(waitUntil([&] { return model<IStreamService>().hasConnected(StreamConst::audioFMS); }));
    advance(5.9s);
    EXPECT_EQ(lossAlerts, 0);
    advance(0.2s);
    EXPECT_EQ(lossAlerts, 1);
}

TEST_F(ConnectionLossTest, AMediaConnectionLostInClassDoesNotEndIt) {
    enter();
    nginx.stop();
    ASSERT_TRUE(waitUntil([&] { return !model<IStreamService>().hasConnected(StreamConst::videoFMS); }));
    EXPECT_EQ(lossAlerts, 0);
}

} // namespace
} // namespace velquo::test
