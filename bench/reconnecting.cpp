#include "bench/support/Figures.h"
#include "events/packer/PackMeetingEvents.h"
#include "events/packer/PackSystemEvents.h"
#include "media/connection/NetConnectEvent.h"
#include "service/constants/SessionConstants.h"
#include "service/socket/ISocketService.h"
#include "service/socket/SocketEvent.h"
#include "session/alert/AlertEvent.h"
#include "session/entry/EntryEvents.h"
#include "support/ClassroomTest.h"
#include "support/DroppedPackets.h"
#include "support/ShownTexts.h"
#include "view/popup/PopupEvents.h"
#include "view/top/status/VqTopStatusView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace velquo::bench {
namespace {

using namespace test;
using Stopwatch = std::chrono::steady_clock;

constexpr MessageId LOGIN{1, 1};
/// The last request of a room entry.
constexpr MessageId ROOM_LIST{2, 4};

constexpr auto NEVER = [] { return false; };

/// The whole client in a class whose classroom server goes away, and how soon the class is back.
class Outage : public ClassroomTest {
public:
    /// With beats on, beats wait while the class is out of reach.
    enum class Beats { OFF, EVERY_SECOND, EVERY_FIVE_SECONDS };

    /// What the classroom server does while the class tries to come back: one of the behaviours below.
    using Behaviour = void (Outage::*)();
    /// A behaviour for a time; the last lasts until the alert.
    struct Phase {
        Behaviour behaviour;
        Seconds length{};
    };

    explicit Outage(Beats beats = Beats::OFF) {
        if (beats != Beats::OFF) {
            configure("heartBeat", "1");
            configure("heartBeatTime", beats == Beats::EVERY_SECOND ? "1000" : "5000");
        }
        boot();
        bus().addEventListener(PackMeetingToServerEvent::CONNECT, [this] {
            isConnecting_ = true;
            ++connects_;
        });
        for (const EventType outcome : {SocketEvent::SUCCESS, SocketEvent::ERROR, SocketEvent::CLOSE})
            bus().addEventListener(outcome, [this] { isConnecting_ = false; }, {.priority = 1});
        for (const EventType loss : {SocketEvent::CLOSE, SocketEvent::ERROR})
            bus().addEventListener(loss, [this] { ++losses_; });
        bus().addEventListener(RoomEnteredEvent::ENTERED, [this] { ++entries_; });
        bus().addEventListener(PopupViewEvent::OPEN_LOADING, [this] { ++notes_; });
        bus().addEventListener(NetConnectEvent::ERROR, [this] { ++mediaFailures_; });
        bus().addEventListener(AlertEvent::OPEN, [this](AlertEvent& alert) {
            ++alerts_;
            if (alert.vo.type == AlertKind::SERVER_DOZE && alert.vo.name.isEmpty()) {
                lossAlertAt_ = Clock::sinceStart();
                ++lossAlerts_;
            }
        });
        enter();
    }
    ~Outage() override { TearDown(); }

    /// On the client's clock, from the server's listening again on its port to the end of the room entry; none when
    /// the client gave up first.
    std::optional<Seconds> classBackAfter(Seconds downtime) {
        server.stop();
        if (step(downtime, hasGivenUp()))
            return std::nullopt;
        server.listen();
        return timeUntil(isBack());
    }

    /// Outages of these lengths in turn, with 5 s of class by the client's clock between them once the class is back,
    /// and the server answering: for each outage the time that `classBackAfter` gives, up to the first that the class
    /// did not come back from.
    std::vector<std::optional<Seconds>> outagesInARow(std::span<const int> downtimes) {
        std::vector<std::optional<Seconds>> backTimes;
        for (const int downtime : downtimes) {
            backTimes.push_back(classBackAfter(Seconds(downtime)));
            if (!backTimes.back())
                break;
            step(5s, NEVER);
            sync();
        }
        return backTimes;
    }

    /// The server is away for 70 s, and 25 s after the class is back it cuts the connection and goes on listening: on
    /// the client's clock, from the cut to the end of the room entry, or none when the alert comes first.
    std::optional<Seconds> classBackAfterACutSoonAfterALongOutage() {
        if (!classBackAfter(70s))
            return std::nullopt;
        step(25s, NEVER);
        const auto back = isBack();
        server.dropClients();
        return timeUntil(back);
    }

    /// In a group discussion, the server is away for 30 s; a minute after the class is back the student picks another
    /// room in the switcher, and a second after that room's entry the server cuts the connection and goes on
    /// listening: on the client's clock, from the cut to the end of the room entry, or none when the alert comes first.
    std::optional<Seconds> classBackAfterACutJustAfterARoomPick() {
        startAGroupDiscussion();
        if (!classBackAfter(30s))
            return std::nullopt;
        step(60s, NEVER);
        tap(find<VqTopGroupTitileView>());
        step(0.1s, NEVER);
        const auto picked = isBack();
        tap(shownText(*stage, "第3组"));
        step(5s, picked);
        step(1s, NEVER);
        const auto back = isBack();
        server.dropClients();
        return timeUntil(back);
    }

    /// On the client's clock, from the loss of a server that never listens again to the connection-lost alert, or
    /// infinite when none comes within five minutes.
    double alertAfterAServerThatNeverReturns() { return alertAfter({Phase{&Outage::refuse}}); }

    /// The server cuts the class and behaves in turn as the phases say: on the client's clock, from the cut to the
    /// connection-lost alert, or infinite when none comes within five minutes of the last phase's start.
    double alertAfter(const std::vector<Phase>& phases) {
        const auto cut = Clock::sinceStart();
        cutWhile(phases.front().behaviour);
        for (std::size_t next = 1; next < phases.size() && !step(phases[next - 1].length, hasGivenUp()); ++next)
            (this->*phases[next].behaviour)();
        return secondsUntilTheAlert(cut);
    }

    /// A server that answers every login and then drops the connection: how many logins it gets in the first 30 s of
    /// the client's clock, and when the alert comes after the class last stood.
    std::pair<int, double> flappingServer() {
        const auto lastStood = Clock::sinceStart();
        const int logins = loginsIn30sAfterACutWhile(&Outage::answerTheLoginAndDrop);
        return {logins, secondsUntilTheAlert(lastStood)};
    }

    /// How many logins the server gets in the first 30 s of the client's clock after it cuts the class and behaves so.
    int loginsIn30sAfterACutWhile(Behaviour behaviour) {
        const std::size_t loginsBefore = server.received(LOGIN).size();
        cutWhile(behaviour);
        step(30s, hasGivenUp());
        return static_cast<int>(server.received(LOGIN).size() - loginsBefore);
    }

    /// How many of the connections after outages began with something else than the login.
    int connectionsNotStartingWithTheLogin() {
        for (const Seconds downtime : {1s, 8s}) {
            server.stop();
            step(downtime, NEVER);
            server.listen();
            step(30s, isBack());
        }
        return static_cast<int>(std::ranges::count_if(server.firstMessages(), [](auto id) { return id != LOGIN; }));
    }

    /// The teacher ends the class, then the classroom server closes the connection and nginx stops: what the client
    /// tries and shows in the 40 s after, beside the end alert.
    int attemptsAndNoticesAfterTheEnd() {
        classroom.notify(MessageType::MSG_CLASS_CLOSE);
        sync();
        const int connects = connects_, notes = notes_, alerts = alerts_;
        server.stop();
        nginx.stop();
        (void)waitUntil([&] { return mediaFailures_ >= 2; });
        const int mediaFailures = mediaFailures_;
        step(40s, NEVER);
        return (connects_ - connects) + (notes_ - notes) + (alerts_ - alerts) + (mediaFailures_ - mediaFailures);
    }

    /// In real time, from the server's cutting the connection, which it goes on listening for, to the end of the room
    /// entry.
    Seconds classBackAfterACut() {
        const auto cut = Stopwatch::now();
        const auto back = isBack();
        server.dropClients();
        if (!waitUntil(back))
            throw std::runtime_error("The class did not come back");
        return Stopwatch::now() - cut;
    }

    /// In real time, from the moment the network starts to drop every packet to the moment the client knows that the
    /// connection is lost. A writing client sends a heartbeat every 5 s meanwhile.
    std::optional<Seconds> deadConnectionNoticed(bool isWriting) {
        const int before = losses_;
        const DroppedPackets dropped{server.port()};
        if (!dropped.reason().isEmpty())
            return std::nullopt;
        const auto start = Stopwatch::now();
        while (losses_ == before && Stopwatch::now() - start < 180s) {
            if (isWriting)
                raise(PackSystemToServerHeartBeatEvent{PackSystemToServerHeartBeatEvent::BEAT});
            (void)waitUntil([&] { return losses_ > before; }, 5s);
        }
        return Stopwatch::now() - start;
    }

    /// Refuses every connection.
    void refuse() {
        dropped_.reset();
        silence_ = Silence::NOTHING;
        server.stop();
    }
    /// Accepts connections and never answers the login.
    void neverAnswerTheLogin() {
        serve(LOGIN, [](Client&, const Message&) {}, Silence::LOGINS);
    }
    /// Answers the login and then drops the connection.
    void answerTheLoginAndDrop() { serve(LOGIN, andDrop(answerLogin_)); }
    /// Answers the login, lets the room entry finish, and then drops the connection.
    void dropInTheRoom() { serve(ROOM_LIST, andDrop(answerRoomList_)); }
    /// The network swallows every packet to and from the server's port, so that connects go unanswered. Throws
    /// `std::runtime_error` without root and nft.
    void swallowConnects() {
        // The connection ends first, since its end would be swallowed too.
        server.stop();
        if (const QString why = dropped_.emplace(server.port()).reason(); !why.isEmpty())
            throw std::runtime_error(why.toStdString());
        silence_ = Silence::CONNECTS;
    }

    [[nodiscard]] int lossAlerts() const { return lossAlerts_; }

private:
    using Client = rehearsal::StandInServer::Client;
    using Handler = rehearsal::StandInServer::Handler;

    /// What the server leaves unanswered, which stepping does not wait for.
    enum class Silence { NOTHING, LOGINS, CONNECTS };

    void TestBody() override {}

    /// The server listens, with `handler` for these messages and the classroom's own for the rest of the way in.
    void serve(MessageId id, Handler handler, Silence silence = Silence::NOTHING) {
        dropped_.reset();
        silence_ = silence;
        server.on(LOGIN, answerLogin_);
        server.on(ROOM_LIST, answerRoomList_);
        server.on(id, std::move(handler));
        if (!server.listening())
            server.listen();
    }

    /// The server ends the class's connection, and behaves so from now on.
    void cutWhile(Behaviour behaviour) {
        (this->*behaviour)();
        server.dropClients();
    }

    /// On the client's clock, from now until `back`, or none when the alert comes first or nothing within 130 s.
    std::optional<Seconds> timeUntil(const std::function<bool()>& back) {
        const auto start = Clock::sinceStart();
        if (!step(130s, [&] { return back() || hasGivenUp()(); }) || hasGivenUp()())
            return std::nullopt;
        return Clock::sinceStart() - start;
    }

    /// From `since` to the connection-lost alert, on the client's clock.
    double secondsUntilTheAlert(Clock::Duration since) {
        if (!step(300s, hasGivenUp()))
            return INFINITY;
        return std::chrono::duration_cast<Seconds>(*lossAlertAt_ - since).count();
    }

    /// Whether a room entry has ended on a live connection since this was asked for.
    std::function<bool()> isBack() {
        return [this, before = entries_] { return entries_ > before && model<ISocketService>().connected(); };
    }

    std::function<bool()> hasGivenUp() {
        return [this] { return lossAlertAt_.has_value(); };
    }

    /// Steps the clock a tenth of a second at a time, and lets what each step starts on the network finish in real
    /// time, for `time` or until `done`.
    bool step(Seconds time, const std::function<bool()>& done) {
        const auto isBusy = [&] {
            const bool isEntering = model<ISocketService>().connected() &&
                                    server.received(LOGIN).size() > server.received(ROOM_LIST).size();
            return (isConnecting_ && silence_ != Silence::CONNECTS) || (isEntering && silence_ == Silence::NOTHING);
        };
        for (Seconds passed = 0s;; passed += 0.1s) {
            (void)waitUntil([&] { return done() || !isBusy(); }, 10s);
            if (done() || passed >= time)
                return done();
            advance(0.1s);
        }
    }

    bool isConnecting_ = false;
    int connects_ = 0;
    int losses_ = 0;
    int entries_ = 0;
    int notes_ = 0;
    int alerts_ = 0;
    int mediaFailures_ = 0;
    int lossAlerts_ = 0;
    std::optional<Clock::Duration> lossAlertAt_;
    const Handler answerLogin_ = server.handlerOf(LOGIN);
    const Handler answerRoomList_ = server.handlerOf(ROOM_LIST);
    Silence silence_ = Silence::NOTHING;
    std::optional<DroppedPackets> dropped_;
};

constexpr std::array OUTAGES{1, 3, 8, 15, 25, 40, 60, 90};

/// The slowest of three classes, since each waits a random part of its waits.
void restartedServer(benchmark::State& state) {
    constexpr int CLASSES = 3;
    for (auto _ : state) {
        double slowest = 0;
        for (int run = 0; run < CLASSES; ++run) {
            const auto back = Outage{}.classBackAfter(Seconds(static_cast<double>(state.range(0))));
            slowest = std::max(slowest, back ? back->count() : INFINITY);
        }
        state.counters["back_s"] = slowest;
    }
}

void serverThatNeverReturns(benchmark::State& state) {
    for (auto _ : state)
        state.counters["alert_s"] = Outage{}.alertAfterAServerThatNeverReturns();
}

void flappingServer(benchmark::State& state) {
    for (auto _ : state) {
        const auto [logins, alert] = Outage{}.flappingServer();
        state.counters["logins"] = logins;
        state.counters["alert_s"] = alert;
    }
}

void firstFrames(benchmark::State& state) {
    for (auto _ : state)
        state.counters["others"] = Outage{Outage::Beats::EVERY_SECOND}.connectionsNotStartingWithTheLogin();
}

void endedClass(benchmark::State& state) {
    for (auto _ : state)
        state.counters["events"] = Outage{}.attemptsAndNoticesAfterTheEnd();
}

void cutConnection(benchmark::State& state) {
    for (auto _ : state)
        state.counters["back_ms"] = 1000 * Outage{}.classBackAfterACut().count();
}

void deadConnection(benchmark::State& state) {
    for (auto _ : state) {
        const auto noticed = Outage{}.deadConnectionNoticed(state.range(0) != 0);
        if (!noticed)
            state.SkipWithError(DroppedPackets::whyNotPossible().toStdString().c_str());
        else
            state.counters["noticed_s"] = noticed->count();
    }
}

/// The outages of `restartedServer` in one class, with a beat every 5 s; the log has each outage's return, as in
/// after_08s for the outage of 8 s, infinite for one that ended in the alert.
void outagesInARow(benchmark::State& state) {
    for (auto _ : state) {
        Outage outage{Outage::Beats::EVERY_FIVE_SECONDS};
        const auto backTimes = outage.outagesInARow(OUTAGES);
        double slowest = 0;
        for (std::size_t i = 0; i < backTimes.size(); ++i) {
            const double back = backTimes[i] ? backTimes[i]->count() : INFINITY;
            state.counters[QString("after_%1s").arg(OUTAGES.at(i), 2, 10, QChar('0')).toStdString()] = back;
            slowest = std::max(slowest, back);
        }
        state.counters["back_s"] = slowest;
        state.counters["alerts"] = outage.lossAlerts();
    }
}

void cutAfterALongOutage(benchmark::State& state) {
    for (auto _ : state) {
        const auto back = Outage{}.classBackAfterACutSoonAfterALongOutage();
        state.counters["back_s"] = back ? back->count() : INFINITY;
    }
}

void cutAfterARoomPick(benchmark::State& state) {
    for (auto _ : state) {
        const auto back = Outage{}.classBackAfterACutJustAfterARoomPick();
        state.counters["back_s"] = back ? back->count() : INFINITY;
    }
}

void lossAlert(benchmark::State& state, const std::vector<Outage::Phase>& phases) {
    for (auto _ : state) {
        try {
            state.counters["alert_s"] = Outage{}.alertAfter(phases);
        } catch (const std::runtime_error& failure) {
            // As where connects cannot be swallowed.
            state.SkipWithError(failure.what());
        }
    }
}

void droppedInTheRoom(benchmark::State& state) {
    for (auto _ : state)
        state.counters["logins"] = Outage{}.loginsIn30sAfterACutWhile(&Outage::dropInTheRoom);
}

void sweepOutages(benchmark::internal::Benchmark* benchmark) {
    for (const int downtime : OUTAGES)
        benchmark->Arg(downtime);
}

BENCHMARK(restartedServer)->Apply(sweepOutages)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(serverThatNeverReturns)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(flappingServer)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(firstFrames)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(endedClass)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(cutConnection)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(deadConnection)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(outagesInARow)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(cutAfterALongOutage)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(cutAfterARoomPick)->Iterations(1)->Unit(benchmark::kSecond);
// A server that refuses for ever is `serverThatNeverReturns`, one that answers the login and drops it `flappingServer`.
BENCHMARK_CAPTURE(lossAlert, silentLogin, {{&Outage::neverAnswerTheLogin}})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(lossAlert, refusedThenSilentLogin, {{&Outage::refuse, 64s}, {&Outage::neverAnswerTheLogin}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(lossAlert, inTurn,
                  {{&Outage::refuse, 20s}, {&Outage::neverAnswerTheLogin, 30s}, {&Outage::answerTheLoginAndDrop}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(lossAlert, swallowedConnects, {{&Outage::swallowConnects}})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(droppedInTheRoom)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

std::vector<Figure> figures(const Results& results) {
    std::vector<double> backTimes;
    backTimes.reserve(OUTAGES.size());
    for (const int downtime : OUTAGES)
        backTimes.push_back(results.counter("restartedServer/" + std::to_string(downtime), "back_s"));
    const double neverReturns = results.counter("serverThatNeverReturns", "alert_s");
    const double flappingAlert = results.counter("flappingServer", "alert_s");
    std::vector alerts{neverReturns, flappingAlert};
    for (const auto* schedule : {"silentLogin", "refusedThenSilentLogin", "inTurn"})
        alerts.push_back(results.counter(std::string("lossAlert/") + schedule, "alert_s"));
    // Swallowed connects need root and nft; without them the others still tell.
    if (const double swallowed = results.counter("lossAlert/swallowedConnects", "alert_s"); !std::isnan(swallowed))
        alerts.push_back(swallowed);
    return {
        {"The class back after the classroom server listens again, the slowest of outages of 1 to 90 s",
         highestOf(backTimes), AT_MOST, 5, "s"},
        {"A classroom server that never returns: the alert no sooner after the loss than", neverReturns, AT_LEAST, 90,
         "s"},
        {"A classroom server that never returns: the alert no later after the loss than", neverReturns, AT_MOST, 120,
         "s"},
        {"A server that drops every login: logins in 30 s", results.counter("flappingServer", "logins"), AT_MOST, 15},
        {"A server that drops every login: the alert no sooner after the class last stood than", flappingAlert,
         AT_LEAST, 90, "s"},
        {"A server that drops every login: the alert no later after the class last stood than", flappingAlert, AT_MOST,
         120, "s"},
        {"New connections that begin with something else than the login", results.counter("firstFrames", "others"),
         AT_MOST, 0},
        {"An ended class whose servers went away: connects, notes and alerts in 40 s",
         results.counter("endedClass", "events"), AT_MOST, 0},
        {"The class back after the server cuts the connection and goes on listening",
         results.counter("cutConnection", "back_ms"), AT_MOST, 250, "ms"},
        {"A dead connection noticed, the client silent", results.counter("deadConnection/0", "noticed_s"), AT_MOST, 60,
         "s"},
        {"A dead connection noticed, the client sending heartbeats", results.counter("deadConnection/1", "noticed_s"),
         AT_MOST, 60, "s"},
        {"Outages of 1 to 90 s in a row in one class: the class back after the server listens again, the slowest",
         results.counter("outagesInARow", "back_s"), AT_MOST, 5, "s"},
        {"Outages of 1 to 90 s in a row in one class: connection-lost alerts",
         results.counter("outagesInARow", "alerts"), AT_MOST, 0},
        {"A cut 25 s after an outage of 70 s: the class back after", results.counter("cutAfterALongOutage", "back_s"),
         AT_MOST, 5, "s"},
        {"A cut a second after a room picked a minute after an outage of 30 s: the class back after",
         results.counter("cutAfterARoomPick", "back_s"), AT_MOST, 5, "s"},
        {"Servers that fail in six ways: the alert no sooner after the loss than", lowestOf(alerts), AT_LEAST, 90, "s"},
        {"Servers that fail in six ways: the alert no later after the loss than", highestOf(alerts), AT_MOST, 120, "s"},
        {"A server that drops each class in its room: logins in 30 s", results.counter("droppedInTheRoom", "logins"),
         AT_MOST, 15},
    };
}

} // namespace velquo::bench
