#include "bench/support/Figures.h"
#include "events/packer/PackUserEvents.h"
#include "support/ClassroomTest.h"
#include "view/popup/PopupEvents.h"

#include <benchmark/benchmark.h>

namespace velquo::bench {
namespace {

using namespace test;

/// The whole client and a class of a given size.
class CrowdedClass : public ClassroomTest {
public:
    explicit CrowdedClass(int userCount) {
        for (int userId = 100; userId < 100 + userCount; ++userId)
            classroom.join({.id = userId});
        boot();
        bus().addEventListener(PackUserJoinRoomEvent::PACK_USER_JION_ROOM,
                               [this](Event&) { joined_ = Stopwatch::now(); }, {.priority = 1});
        bus().addEventListener(PopupViewEvent::CLOSE_LOADING, [this](Event&) { live_ = Stopwatch::now(); });
    }
    ~CrowdedClass() override { TearDown(); }

    /// From the own join notice to the live classroom, the stand-in server's share included.
    Seconds timeEntry() {
        enter();
        return live_ - joined_;
    }

private:
    using Stopwatch = std::chrono::steady_clock;

    void TestBody() override {}

    Stopwatch::time_point joined_, live_;
};

/// Ten times the users may cost at most fifteen times as much.
void enterRoomOf(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(CrowdedClass{static_cast<int>(state.range(0))}.timeEntry().count());
}
BENCHMARK(enterRoomOf)->Arg(100)->Arg(1000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

std::vector<Figure> figures(const Results& results) {
    const double ratio = results.timeRatio("enterRoomOf/1000", "enterRoomOf/100");
    return {
        {"Entering a room of 1,000, against one of 100", ratio, AT_MOST, 15, "×"},
    };
}

} // namespace velquo::bench
