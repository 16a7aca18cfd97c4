// A classmate floods the chat, and the real program in a real window is watched from outside.

#include "bench/support/Figures.h"
#include "bench/support/LargestTexts.h"
#include "bench/support/Student.h"
#include "rehearsal/ChatLine.h"
#include "support/Waiting.h"

#include <benchmark/benchmark.h>

namespace velquo::bench {
namespace {

using namespace rehearsal;

constexpr QPoint CHAT_BUTTON{893, 32};
constexpr int LINES_A_SECOND = 20;
constexpr Seconds FLOOD_TIME = 10s;
/// The client answers every setting word with a request for its own chat right.
constexpr MessageId RIGHT_REQUEST{6, 7};

enum Column { CLOSED, OPEN };

/// The largest lines of emoji, one each `gap`, while the window is pinged.
void flood(benchmark::State& state, Seconds gap, ChatContentType type = ChatContentType::CHAT_TYPE_NORMAL) {
    for (auto _ : state) {
        Venue venue;
        Classroom& classroom = venue.lesson.classroom;
        Student student{venue};
        if (state.range(0) == OPEN)
            venue.screen.click(CHAT_BUTTON);
        runFor(3s);
        const double residentBefore = student.megabytes("VmRSS");

        const Payload line = ChatLine{MIA, venue.lesson.nameOf(MIA), largestEmojiLine(), type}.payload();
        StallWatch watch = student.watch();
        for (int count = 0; count < LINES_A_SECOND * FLOOD_TIME / 1s; ++count) {
            classroom.sendFrom(MIA, ChatLine::ID, line);
            runFor(gap);
        }
        // The client handles its messages in order, so its answer to one more shows that it has handled the flood.
        const Milliseconds end = now();
        const std::size_t requests = venue.lesson.server.received(RIGHT_REQUEST).size();
        classroom.changeSetting(GlobalSettingConst::CAN_CHAT, true);
        if (!test::waitUntil([&] { return venue.lesson.server.received(RIGHT_REQUEST).size() > requests; }, 300s))
            throw std::runtime_error("The client has not caught up");
        state.counters["current_after_ms"] = (now() - end).count();
        state.counters["longest_stall_ms"] = watch.longest().count();

        runFor(2s);
        state.counters["resident_growth_MB"] = student.megabytes("VmRSS") - residentBefore;
    }
}
/// As fast as a server forwards them.
void chatFlood(benchmark::State& state) {
    flood(state, Seconds{1s} / LINES_A_SECOND);
}
BENCHMARK(chatFlood)->Arg(OPEN)->Arg(CLOSED)->Iterations(1)->Unit(benchmark::kSecond);

/// Each line a balloon, which takes some 30 s to fall down the screen: after 10 s, 200 of them drift at once.
void balloonFlood(benchmark::State& state) {
    flood(state, Seconds{1s} / LINES_A_SECOND, ChatContentType::CHAT_TYPE_RED_BLOONS);
}
BENCHMARK(balloonFlood)->Arg(CLOSED)->Iterations(1)->Unit(benchmark::kSecond);

/// All at once, as a server sends what it has held back.
void chatBurst(benchmark::State& state) {
    flood(state, 0s);
}
BENCHMARK(chatBurst)->Arg(OPEN)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

std::vector<Figure> figures(const Results& results) {
    std::vector<Figure> rows;
    for (const auto& [column, name] : {std::pair{"open", OPEN}, std::pair{"closed", CLOSED}}) {
        const std::string benchmark = "chatFlood/" + std::to_string(name);
        const QString what = QString{"Chat flood, column %1: "}.arg(column);
        rows.push_back({what + "longest stall", results.counter(benchmark, "longest_stall_ms"), AT_MOST, 50, "ms"});
        rows.push_back(
            {what + "current again after", results.counter(benchmark, "current_after_ms"), AT_MOST, 1000, "ms"});
        rows.push_back({what + "resident memory after, against before",
                        results.counter(benchmark, "resident_growth_MB"), AT_MOST, 10, "MB"});
    }
    const std::string burst = "chatBurst/" + std::to_string(OPEN);
    rows.push_back(
        {"Chat burst of the same lines: longest stall", results.counter(burst, "longest_stall_ms"), AT_MOST, 50, "ms"});
    rows.push_back({"Chat burst of the same lines: current again after", results.counter(burst, "current_after_ms"),
                    AT_MOST, 1000, "ms"});
    const std::string balloons = "balloonFlood/" + std::to_string(CLOSED);
    rows.push_back({"Balloon flood: longest stall", results.counter(balloons, "longest_stall_ms"), AT_MOST, 50, "ms"});
    rows.push_back(
        {"Balloon flood: current again after", results.counter(balloons, "current_after_ms"), AT_MOST, 1000, "ms"});
    return rows;
}

} // namespace velquo::bench
