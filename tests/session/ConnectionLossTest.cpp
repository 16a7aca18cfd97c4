#include "app/config/LanguageUtil.h"
#include "chat/richtext/RichTextInput.h"
#include "events/packer/PackErrorMessageEvent.h"
#include "events/packer/PackMeetingEvents.h"
#include "media/connection/IStreamService.h"
#include "platform/base/Concat.h"
#include "platform/media/Sound.h"
#include "platform/net/TcpSocket.h"
#include "service/constants/StreamConstants.h"
#include "service/socket/ISocketService.h"
#include "service/socket/SocketEvent.h"
#include "session/alert/AlertEvent.h"
#include "session/ending/ConnectionLossCommands.h"
#include "session/ending/Outage.h"
#include "session/entry/EntryEvents.h"
#include "support/ClassroomTest.h"
#include "support/DroppedPackets.h"
#include "support/ShownTexts.h"
#include "support/Waiting.h"
#include "view/mview/switches/ButtonUserAudioView.h"
#include "view/popup/PopupEvents.h"
#include "view/top/TopButtonView.h"
#include "view/top/status/VqTopStatusView.h"

#include <QTcpServer>

#include <gmock/gmock.h>

namespace velquo::test {
namespace {

TEST(RetryDelay, GrowsFromHalfASecondToItsLongestAndIsSpreadByUpToAFifth) {
    using enum ServerAnswer;
    struct Case {
        int attempt;
        ServerAnswer lastAnswer;
        double chance;
        double seconds;
    };
    for (const auto& [attempt, lastAnswer, chance, seconds] : {Case{0, REFUSED, 1, 0},
                                                               {0, DROPPED, 0, 0},
                                                               {1, REFUSED, 0, 0.5},
                                                               {2, REFUSED, 0, 1},
                                                               {4, REFUSED, 0, 4},
                                                               {9, REFUSED, 0, 4},
                                                               {9, REFUSED, 1, 3.2},
                                                               {5, DROPPED, 0, 8},
                                                               {9, DROPPED, 0, 10},
                                                               {9, DROPPED, 1, 8},
                                                               {5'000, DROPPED, 0.5, 9},
                                                               {3, REFUSED, 7, 1.6}}) {
        SCOPED_TRACE(attempt);
        EXPECT_DOUBLE_EQ(retryDelay(attempt, lastAnswer, chance).count(), seconds);
    }
}

TEST(OutageTest, AStandOfFiveSecondsStartsTheWaitsAgainAndTheRoundsRunUpToTheAlert) {
    const Outage previous{.attempts = 9, .lastAnswer = ServerAnswer::DROPPED};
    struct Case {
        std::optional<Seconds> stood;
        int attempts;
    };
    for (const auto& [stood, attempts] : {Case{std::nullopt, 0}, {0s, 9}, {4.9s, 9}, {5s, 0}, {600s, 0}}) {
        SCOPED_TRACE(stood ? stood->count() : -1);
        Outage outage = Outage::beginning(1s, previous, stood);
        EXPECT_EQ(outage.attempts, attempts);
        EXPECT_EQ(outage.nextWait(0), attempts == 0 ? 0s : Outage::LONGEST_WAIT);
    }

    // The attempt after the longest wait of either kind, begun by the end of the window, has a whole connect.
    const Outage outage = Outage::beginning(0s, std::nullopt, 10s);
    for (const Seconds wait : {Outage::LONGEST_WAIT, Outage::LONGEST_WAIT_AFTER_A_DROP}) {
        EXPECT_GE(outage.alertDue(), toClockDuration(Outage::RECOVERY_WINDOW + wait + ISocketService::CONNECT_LIMIT));
    }
    EXPECT_LE(outage.alertDue(), toClockDuration(Outage::LONGEST));
    const auto at = [&](double share) { return toClockDuration(share * Seconds(outage.alertDue())); };
    EXPECT_EQ(outage.roundsPassed(at(0), 3), 0);
    EXPECT_EQ(outage.roundsPassed(at(0.34), 3), 1);
    EXPECT_EQ(outage.roundsPassed(at(0.99), 3), 2);
    EXPECT_EQ(outage.roundsPassed(at(1), 3), 3);
    EXPECT_EQ(outage.roundsPassed(at(2), 3), 3);
}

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
        bus().addEventListener(SocketEvent::SUCCESS, [this] { isLoggingIn = true; });
        for (const EventType loss : {SocketEvent::CLOSE, SocketEvent::ERROR}) {
            bus().addEventListener(loss, [this] {
                ++losses;
                isLoggingIn = isEntering = false;
            });
        }
        bus().addEventListener(PackMeetingEvent::PACK_MEETING_CONNECTED, [this] {
            isLoggingIn = false;
            isEntering = true;
        });
        bus().addEventListener(PackErrorMessageEvent::PACK_ERROR_MESSAGE, [this] { isLoggingIn = false; });
        bus().addEventListener(PopupViewEvent::CLOSE_LOADING, [this] { isEntering = false; });
        entries = &record<PopupViewEvent>(PopupViewEvent::CLOSE_LOADING);
    }

    /// Steps the clock `step` at a time, and lets each connect and room entry that a step starts finish in real time,
    /// for `time` or until `done`.
    bool passTime(Seconds time, const std::function<bool()>& done = [] { return false; }, Seconds step = 1s) {
        const auto isBusy = [&] { return isConnecting || isLoggingIn || isEntering; };
        for (Seconds passed = 0s;; passed += step) {
            (void)waitUntil([&] { return done() || !isBusy(); }, 10s);
            if (done() || passed >= time)
                return done();
            advance(step);
        }
    }

    /// The time on the client's clock until `done`, stepped a tenth of a second at a time, or none within `limit`.
    std::optional<Seconds> timeUntil(const std::function<bool()>& done, Seconds limit) {
        const auto start = Clock::sinceStart();
        if (!passTime(limit, done, 0.1s))
            return std::nullopt;
        return Clock::sinceStart() - start;
    }

    /// Lets a class that is back stand long enough for its next loss to be tried again at once.
    void letTheClassStand() { passTime(Outage::STEADY_STAND + 1s); }

    [[nodiscard]] bool showsReconnecting() const { return shownTexts(*stage).contains(LanguageUtil::getText(520)); }

    /// The class is back when a room entry has ended on a live connection since the test began to count.
    [[nodiscard]] bool isBack() const { return entries->size() > entriesBefore && model<ISocketService>().connected(); }

    /// Stops the server for `downtime` on the client's clock, calls `whileDown` at its end, and gives the time from the
    /// server's listening again to the class's being back; none where the alert came first.
    std::optional<Seconds> backAfterAnOutageOf(Seconds downtime, const std::function<void()>& whileDown = [] {}) {
        server.stop();
        entriesBefore = entries->size();
        const auto isOver = [&] { return lossAlerts > 0 || isBack(); };
        EXPECT_FALSE(passTime(downtime, isOver, 0.1s));
        whileDown();
        server.listen();
        const auto back = timeUntil(isOver, 30s);
        if (lossAlerts > 0)
            return std::nullopt;
        return back;
    }

    /// The server closes the next connections as soon as it has accepted them.
    void closeNext(int count) {
        server.onConnect = [count](auto& client) mutable {
            if (count-- > 0)
                client.drop();
        };
    }

    /// The connection-lost alert comes between `soonest` and `latest` on the client's clock, and the client gives the
    /// class up: no note, no media, no sound, until a logout brings the sound back.
    void expectTheAlertAfter(Seconds soonest, Seconds latest) {
        const auto alert = timeUntil([&] { return lossAlerts > 0; }, latest + 10s);
        ASSERT_TRUE(alert.has_value());
        EXPECT_GE(alert->count(), soonest.count());
        EXPECT_LE(alert->count(), latest.count());
        EXPECT_FALSE(showsReconnecting());
        EXPECT_FALSE(model<IStreamService>().hasConnected(StreamConst::audioFMS));
        EXPECT_EQ(globalSoundVolume(), 0);
        const int connections = server.connectionCount();
        passTime(60s);
        EXPECT_EQ(lossAlerts, 1);
        EXPECT_EQ(server.connectionCount(), connections);
        logOut();
        EXPECT_EQ(globalSoundVolume(), 1);
    }

    /// The server cuts the class and goes on listening: in real time, the class is back after one attempt.
    void expectACutToBeTriedAgainAtOnce() {
        entriesBefore = entries->size();
        const int attemptsBefore = attempts;
        server.dropClients();
        ASSERT_TRUE(waitUntil([&] { return isBack() || lossAlerts > 0; }));
        EXPECT_TRUE(isBack());
        EXPECT_EQ(attempts, attemptsBefore + 1);
        EXPECT_EQ(lossAlerts, 0);
    }

    [[nodiscard]] bool waitForLossAlerts(int count) const {
        return waitUntil([&] { return lossAlerts >= count; });
    }

    int lossAlerts = 0;
    int attempts = 0;
    bool isConnecting = false;
    /// From the connect to the login's reply, and from there to the end of the room entry.
    bool isLoggingIn = false;
    bool isEntering = false;
    int losses = 0;
    /// The ends of room entries.
    std::deque<PopupViewEvent>* entries = nullptr;
    std::size_t entriesBefore = 0;
};

TEST_F(ConnectionLossTest, AServerThatListensAgainWithinNinetySecondsHasTheClassBackWithinFive) {
    enter();
    for (const Seconds downtime : {1s, 3s, 8s, 25s, 47s, 90s}) {
        SCOPED_TRACE(downtime.count());
        const int joined = 30 + static_cast<int>(downtime.count());
        const auto back = backAfterAnOutageOf(downtime, [&] {
            classroom.join({.id = joined});
            EXPECT_TRUE(showsReconnecting());
            savePicture("reconnecting-1");
        });
        ASSERT_TRUE(back.has_value());
        EXPECT_LE(back->count(), 5);
        EXPECT_TRUE(isBack());
        EXPECT_FALSE(showsReconnecting());
        sync();
        EXPECT_NE(model<IUserModel>().getUser(joined), nullptr);
        letTheClassStand();
    }
}

/// Outages one after another in one class with the heartbeat on, and a few seconds of class between them, as while a
/// school's servers are restarted.
struct OutagesInARowTest : ConnectionLossTest, testing::WithParamInterface<std::vector<int>> {
    OutagesInARowTest() {
        configure("heartBeat", "1");
        configure("heartBeatTime", "5000");
    }
};

TEST_P(OutagesInARowTest, EachHasTheClassBackWithinFiveSecondsAndNoneEndsIt) {
    enter();
    for (const int downtime : GetParam()) {
        SCOPED_TRACE(downtime);
        const auto back = backAfterAnOutageOf(Seconds(downtime));
        ASSERT_TRUE(back.has_value());
        EXPECT_LE(back->count(), 5);
        sync();
        passTime(3s);
    }
    EXPECT_EQ(lossAlerts, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, OutagesInARowTest,
                         testing::Values(std::vector{3, 8, 15, 25, 40}, std::vector{1, 60, 85}));

TEST_F(ConnectionLossTest, ACutSoonAfterALongOutageIsTriedAgainAtOnce) {
    enter();
    ASSERT_TRUE(backAfterAnOutageOf(70s).has_value());
    sync();
    passTime(25s);
    expectACutToBeTriedAgainAtOnce();
}

/// How a class that stands comes to another room.
enum class RoomChange { PICKED_IN_THE_SWITCHER, REGROUPED, ROOM_DELETED };

/// A change of room soon before a cut, in a class that came back from a long outage a minute before.
struct RoomChangeAfterAReturnTest : ConnectionLossTest, testing::WithParamInterface<RoomChange> {
    void changeRoom() {
        switch (GetParam()) {
        case RoomChange::PICKED_IN_THE_SWITCHER:
            tap(find<VqTopGroupTitileView>());
            advance(0.1s);
            tap(shownText(*stage, "第3组"));
            break;
        case RoomChange::REGROUPED: classroom.regroup({{21}, {SELF, 22}}); break;
        case RoomChange::ROOM_DELETED: classroom.deleteRoom(2); break;
        }
        sync();
    }
};

TEST_P(RoomChangeAfterAReturnTest, IsNoReturnSoACutJustAfterItIsTriedAgainAtOnce) {
    enter();
    startAGroupDiscussion();
    // Long enough for a dozen attempts, which a short stand after the return would take over.
    ASSERT_TRUE(backAfterAnOutageOf(30s).has_value());
    sync();
    passTime(60s);
    const int roomBefore = self()->roomId();
    changeRoom();
    ASSERT_NE(self()->roomId(), roomBefore);

    passTime(1s);
    expectACutToBeTriedAgainAtOnce();
}

INSTANTIATE_TEST_SUITE_P(, RoomChangeAfterAReturnTest,
                         testing::Values(RoomChange::PICKED_IN_THE_SWITCHER, RoomChange::REGROUPED,
                                         RoomChange::ROOM_DELETED));

TEST_F(ConnectionLossTest, AServerThatDropsEachClassAsSoonAsItIsInGetsFewerAndFewerLoginsAndNoAlert) {
    constexpr MessageId LOGIN{1, 1};
    constexpr MessageId ROOM_LIST{2, 4};
    enter();
    server.on(ROOM_LIST, andDrop(server.handlerOf(ROOM_LIST)));
    const std::size_t loginsBefore = server.received(LOGIN).size();
    entriesBefore = entries->size();
    server.dropClients();
    passTime(30s, [] { return false; }, 0.1s);
    const std::size_t logins = server.received(LOGIN).size() - loginsBefore;
    EXPECT_LE(logins, 15);
    EXPECT_GE(logins, 5);
    EXPECT_GE(entries->size() - entriesBefore, logins - 1);
    // Each time it got in, the class had recovered.
    passTime(120s, [&] { return lossAlerts > 0; });
    EXPECT_EQ(lossAlerts, 0);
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
    int noMicrophoneWarnings = 0;
    bus().addEventListener(AlertEvent::OPEN, [&](AlertEvent& alert) {
        noMicrophoneWarnings += alert.vo.title == LanguageUtil::getText(596);
    });
    enter();
    raise(AlertEvent{AlertEvent::CLOSE});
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
    // The warning that there is no microphone came with the first login only, and the student has answered it.
    EXPECT_EQ(noMicrophoneWarnings, 1);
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

TEST_F(ConnectionLossTest, AServerThatNeverListensAgainEndsInOneAlertNinetyToAHundredAndTwentySecondsAfterTheLoss) {
    enter();
    server.stop();
    expectTheAlertAfter(90s, 120s);
}

TEST_F(ConnectionLossTest, AServerThatAcceptsAndDropsEveryConnectionIsNotHammeredAndEndsInTheAlert) {
    enter();
    const int attemptsBefore = attempts;
    closeNext(1'000);
    server.dropClients();
    passTime(30s, [] { return false; }, 0.1s);
    EXPECT_LE(attempts - attemptsBefore, 15);
    expectTheAlertAfter(60s, 90s);
}

TEST_F(ConnectionLossTest, AServerThatDropsEveryLoginGetsFewerAndFewerUntilItKeepsAClass) {
    constexpr MessageId LOGIN{1, 1};
    enter();
    std::vector<Clock::Duration> logins;
    const auto answer = server.handlerOf(LOGIN);
    server.on(LOGIN, [&](auto& sender, const auto& login) {
        logins.push_back(Clock::sinceStart());
        answer(sender, login);
        sender.drop();
    });
    const auto cut = Clock::sinceStart();
    server.dropClients();
    passTime(30s, [] { return false; }, 0.1s);
    EXPECT_LE(logins.size(), 15);
    EXPECT_GE(logins.size(), 5);
    passTime(30s, [] { return false; }, 0.1s);
    for (std::size_t login = 1; login < logins.size(); ++login)
        if (logins[login] - cut > 30s)
            EXPECT_GE(Seconds(logins[login] - logins[login - 1]).count(), 7.9);

    // It behaves again, and keeps the class: the count starts again, so a later cut is tried again at once.
    server.on(LOGIN, answer);
    entriesBefore = entries->size();
    const auto back = timeUntil([&] { return isBack(); }, 15s);
    ASSERT_TRUE(back.has_value());
    EXPECT_LE(back->count(), 10);
    letTheClassStand();
    entriesBefore = entries->size();
    server.dropClients();
    EXPECT_TRUE(waitUntil([&] { return isBack(); }));
    EXPECT_EQ(lossAlerts, 0);
}

TEST_F(ConnectionLossTest, AServerThatNeverKeepsAClassEndsInTheAlertNinetyToAHundredAndTwentySecondsAfterItLastStood) {
    constexpr MessageId LOGIN{1, 1};
    enter();
    server.on(LOGIN, andDrop(server.handlerOf(LOGIN)));
    server.dropClients();
    expectTheAlertAfter(90s, 120s);
}

/// How a server fails the class for a while.
enum class Failing { REFUSES, NEVER_ANSWERS_THE_LOGIN, ANSWERS_THE_LOGIN_AND_DROPS };

/// A server that fails the class in one way after another, each for some seconds on the client's clock, the last for
/// ever.
struct FailingServerTest : ConnectionLossTest, testing::WithParamInterface<std::vector<std::pair<Failing, int>>> {
    void failAs(Failing failing) {
        if (failing == Failing::REFUSES)
            return server.stop();
        if (!server.listening())
            server.listen();
        if (failing == Failing::ANSWERS_THE_LOGIN_AND_DROPS)
            return server.on(LOGIN, andDrop(loginAnswer));
        // A swallowed login is nothing to wait for.
        server.on(LOGIN, [this](auto&, const auto&) { isLoggingIn = false; });
    }

    static constexpr MessageId LOGIN{1, 1};
    const rehearsal::StandInServer::Handler loginAnswer = server.handlerOf(LOGIN);
};

TEST_P(FailingServerTest, TheAlertComesNinetyToAHundredAndTwentySecondsAfterTheLoss) {
    enter();
    const auto lost = Clock::sinceStart();
    for (const auto& [failing, seconds] : GetParam()) {
        const bool isFirst = Clock::sinceStart() == lost;
        failAs(failing);
        if (isFirst && failing != Failing::REFUSES)
            server.dropClients();
        passTime(Seconds(seconds), [&] { return lossAlerts > 0; }, 0.1s);
    }
    const Seconds passed = Clock::sinceStart() - lost;
    expectTheAlertAfter(90s - passed, 120s - passed);
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, FailingServerTest,
    testing::Values(std::vector{std::pair{Failing::REFUSES, 64}, {Failing::NEVER_ANSWERS_THE_LOGIN, 0}},
                    std::vector{std::pair{Failing::REFUSES, 20},
                                {Failing::NEVER_ANSWERS_THE_LOGIN, 30},
                                {Failing::ANSWERS_THE_LOGIN_AND_DROPS, 0}},
                    std::vector{std::pair{Failing::ANSWERS_THE_LOGIN_AND_DROPS, 40},
                                {Failing::REFUSES, 30},
                                {Failing::NEVER_ANSWERS_THE_LOGIN, 0}},
                    std::vector{std::pair{Failing::NEVER_ANSWERS_THE_LOGIN, 50}, {Failing::REFUSES, 0}}));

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

TEST_F(ConnectionLossTest, ANewClassAfterALogoutHasItsOwnAttemptsAndItsOwnTimeBeforeTheAlert) {
    for (const bool isGivenUp : {true, false}) {
        SCOPED_TRACE(isGivenUp ? "given up" : "in an outage");
        lossAlerts = 0;
        enter();
        server.stop();
        passTime(isGivenUp ? Outage::LONGEST : Outage::RECOVERY_WINDOW / 2, [&] { return lossAlerts > 0; });
        ASSERT_EQ(lossAlerts, isGivenUp ? 1 : 0);
        logOut();

        lossAlerts = 0;
        const int attemptsBefore = attempts;
        startEntering();
        // The media connections come first, in real time.
        ASSERT_TRUE(waitUntil([&] { return attempts > attemptsBefore; }));
        expectTheAlertAfter(90s, 120s);
        EXPECT_GE(attempts - attemptsBefore, 10);
        server.listen();
    }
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
            // Each connect that the network swallows gives up within 5 s, and the next one follows.
            const int lost = losses;
            for (int second = 0; second < 20; ++second) {
                advance(1s);
                settle();
            }
            EXPECT_GE(losses - lost, 3);
        }
        ASSERT_TRUE(passTime(30s, [&] { return isBack(); }));
        EXPECT_EQ(lossAlerts, 0);
        letTheClassStand();
    }
}

struct BeatingClassTest : ConnectionLossTest {
    BeatingClassTest() {
        configure("heartBeat", "1");
        configure("heartBeatTime", "1000");
    }
};

TEST_F(BeatingClassTest, EveryNewConnectionBeginsWithTheLogin) {
    enter();
    for (const Seconds downtime : {1s, 8s}) {
        server.stop();
        passTime(downtime, [] { return false; }, 0.1s);
        server.listen();
        entriesBefore = entries->size();
        ASSERT_TRUE(passTime(10s, [&] { return isBack(); }, 0.1s));
        letTheClassStand();
    }
    const MessageId login{1, 1};
    EXPECT_THAT(server.firstMessages(), testing::ElementsAre(login, login, login));
    EXPECT_GE(server.received({20, 0}).size(), 10);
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
    UnansweredLoginTest() {
        bus().addEventListener(SocketEvent::SUCCESS, [this] { connectedAt = Clock::sinceStart(); });
    }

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

    /// Lets the next attempt connect and send its login, unless the alert comes first.
    [[nodiscard]] bool nextAttemptLogsIn() {
        const std::size_t logins = server.received(LOGIN).size();
        passTime(15s, [&] { return server.received(LOGIN).size() > logins || lossAlerts > 0; }, 0.1s);
        return server.received(LOGIN).size() > logins;
    }

    void advanceTo(Clock::Duration time) { advance(time - Clock::sinceStart()); }

    static constexpr MessageId LOGIN{1, 1};
    int ignoredLogins = 0;
    Clock::Duration connectedAt{};
};

TEST_F(UnansweredLoginTest, EachUnansweredLoginIsGivenUpAfter25SecondsAndTheAttemptsEndAtTheAlertsTime) {
    enter();
    ignoreLogins(100);
    const auto lost = Clock::sinceStart();
    cut();
    const auto alertDue = model<OutageModel>().outage()->alertDue();
    EXPECT_EQ(Seconds(alertDue - lost).count(), Outage::ALERT_AFTER.count());
    while (nextAttemptLogsIn()) {
        const int lossesBefore = losses;
        const auto givenUp = std::min(connectedAt + toClockDuration(25s), alertDue);
        advanceTo(givenUp - toClockDuration(0.1s));
        EXPECT_EQ(losses, lossesBefore);
        EXPECT_TRUE(showsReconnecting());
        advanceTo(givenUp);
        ASSERT_TRUE(waitUntil([&] { return losses == lossesBefore + 1; }));
    }
    ASSERT_EQ(lossAlerts, 1);
    EXPECT_GE(Clock::sinceStart(), alertDue);
    EXPECT_LE(Clock::sinceStart(), alertDue + toClockDuration(0.1s));
    passTime(60s);
    // The entered class, and four attempts of 25 s with the waits between them; the wait after the last is cut short.
    EXPECT_EQ(server.connectionCount(), 5);
    EXPECT_EQ(lossAlerts, 1);
    EXPECT_FALSE(showsReconnecting());
}

TEST_F(UnansweredLoginTest, AServerThatAnswersTheLoginOfALaterAttemptGetsTheClassBack) {
    enter();
    ignoreLogins(2);
    cut();
    entriesBefore = entries->size();
    for (int unanswered = 0; unanswered < 2; ++unanswered) {
        ASSERT_TRUE(nextAttemptLogsIn());
        advance(25s);
    }
    ASSERT_TRUE(passTime(30s, [&] { return isBack(); }));
    EXPECT_EQ(server.connectionCount(), 4);
    EXPECT_EQ(lossAlerts, 0);
    EXPECT_FALSE(showsReconnecting());
    // The answered login ends its own wait: the class stays.
    const int lossesBefore = losses;
    advance(120s);
    EXPECT_EQ(losses, lossesBefore);
}

TEST_F(UnansweredLoginTest, ALoginThatIsAnsweredWithTheEndOfTheClassLeavesTheEndAlone) {
    enter();
    server.on(LOGIN, [](auto& sender, const auto&) {
        sender.send(Message::error(LOGIN, codeOf(ErrorConstants::SESSION_IS_CLOSE)));
    });
    auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    cut();
    ASSERT_TRUE(waitUntil([&] { return !alerts.empty(); }));
    EXPECT_EQ(alerts.front().vo.depictStr, LanguageUtil::getText(100002));
    EXPECT_FALSE(showsReconnecting());
    // The refused login never enters a room, so the clock is moved without waiting for one. The closed class keeps its
    // connection past the outage's deadline.
    advance(120s);
    settle();
    EXPECT_TRUE(model<ISocketService>().connected());
    server.dropClients();
    for (int second = 0; second < 60; ++second) {
        advance(1s);
        settle();
    }
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_FALSE(showsReconnecting());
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
