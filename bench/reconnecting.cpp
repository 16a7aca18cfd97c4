#include "bench/support/Figures.h"
#include "events/packer/PackMeetingEvents.h"
#include "events/packer/PackSystemEvents.h"
#include "service/socket/ISocketService.h"
#include "service/socket/SocketEvent.h"
#include "support/ClassroomTest.h"
#include "support/DroppedPackets.h"
#include "view/popup/PopupEvents.h"

#include <benchmark/benchmark.h>

namespace velquo::bench {
namespace {

using namespace test;
using Stopwatch = std::chrono::steady_clock;

/// The whole client in a class whose classroom server goes away, and how soon the class is back.
class Outage : public ClassroomTest {
public:
    Outage() {
        boot();
        bus().addEventListener(PackMeetingToServerEvent::CONNECT, [this] { isConnecting_ = true; });
        for (const EventType outcome : {SocketEvent::SUCCESS, SocketEvent::ERROR, SocketEvent::CLOSE})
            bus().addEventListener(outcome, [this] { isConnecting_ = false; }, {.priority = 1});
        for (const EventType loss : {SocketEvent::CLOSE, SocketEvent::ERROR})
            bus().addEventListener(loss, [this] { ++losses_; });
        bus().addEventListener(PopupViewEvent::CLOSE_LOADING, [this] { ++entries_; });
        enter();
    }
    ~Outage() override { TearDown(); }

    /// On the client's clock, from the server's listening again on its port to the end of the room entry.
    Seconds classBackAfter(Seconds downtime) {
        server.stop();
        step(downtime, [] { return false; });
        server.listen();
        const auto listening = Clock::sinceStart();
        if (!step(120s, isBack()))
            throw std::runtime_error("The class did not come back");
        return Clock::sinceStart() - listening;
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

private:
    void TestBody() override {}

    /// Whether a room entry has ended on a live connection since this was asked for.
    std::function<bool()> isBack() {
        return [this, before = entries_] { return entries_ > before && model<ISocketService>().connected(); };
    }

    /// Steps the clock a tenth of a second at a time, and lets what each step starts on the network finish in real
    /// time, for `time` or until `done`.
    bool step(Seconds time, const std::function<bool()>& done) {
        const auto isBusy = [&] {
            const bool isEntering =
                model<ISocketService>().connected() && server.received({1, 1}).size() > server.received({2, 4}).size();
            return isConnecting_ || isEntering;
        };
        for (Seconds passed = 0s;; passed += 0.1s) {
            (void)waitUntil([&] { return done() || !isBusy(); }, 10s);
            if (done() || passed >= time)
                return done();
            advance(0.1s);
        }
    }

    bool isConnecting_ = false;
    int losses_ = 0;
    int entries_ = 0;
};

void restartedServer(benchmark::State& state) {
    for (auto _ : state)
        state.counters["back_s"] = Outage{}.classBackAfter(Seconds(static_cast<double>(state.range(0)))).count();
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

BENCHMARK(restartedServer)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(cutConnection)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(deadConnection)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

std::vector<Figure> figures(const Results& results) {
    return {
        {"The class back after a classroom server that was down for 20 s listens again",
         results.counter("restartedServer/20", "back_s"), AT_MOST, 10, "s"},
        {"The class back after the server cuts the connection and goes on listening",
         results.counter("cutConnection", "back_ms"), AT_MOST, 250, "ms"},
        {"A dead connection noticed, the client silent", results.counter("deadConnection/0", "noticed_s"), AT_MOST, 60,
         "s"},
        {"A dead connection noticed, the client sending heartbeats", results.counter("deadConnection/1", "noticed_s"),
         AT_MOST, 60, "s"},
    };
}

} // namespace velquo::bench
