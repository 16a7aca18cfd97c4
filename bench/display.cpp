/*
 * Times repaints of a crowded stage and checks that an idle one costs almost nothing. Each
 * benchmark builds the same scribbled stage; two repaint it, wholly or after one small move, and
 * the third leaves it alone in a window while counting paints and processor time. The figures look
 * results up by benchmark and counter name, so those strings must match the functions and counters
 * here.
 */
#include "bench/support/Figures.h"
#include "bench/support/Measuring.h"
#include "platform/display/Window.h"
#include "support/Scribbles.h"
#include "support/StageTest.h"
#include "support/Waiting.h"

#include <benchmark/benchmark.h>

namespace velquo::bench {
namespace {

using namespace test;

constexpr QSize SCREEN{2048, 1536};

/// A stage under 2,000 strokes, with no bitmap cache.
std::shared_ptr<Stage> scribbledStage() {
    auto stage = make<Stage>(SCREEN);
    // A fixed seed gives every benchmark and every run the same strokes.
    std::mt19937 random{1};
    for (int i = 0; i < 2000; ++i) {
        Graphics& pen = stage->addChild(make<Shape>())->graphics();
        const QPolygonF line = scribble(random, SCREEN);
        pen.lineStyle(4, random());
        pen.moveTo(line.front().x(), line.front().y());
        for (const QPointF point : line.sliced(1))
            pen.lineTo(point.x(), point.y());
    }
    // Pays for the first paint here, outside the timed loops.
    stage->render();
    return stage;
}

void fullRepaint(benchmark::State& state) {
    const auto stage = scribbledStage();
    for (auto _ : state) {
        stage->invalidate(QRectF{{}, SCREEN});
        stage->render();
    }
}
BENCHMARK(fullRepaint)->Unit(benchmark::kMillisecond);

void moveOneSmallNode(benchmark::State& state) {
    const auto stage = scribbledStage();
    const auto node = stage->addChild(makeBox({0, 700, 40, 40}));
    int x = 0;
    for (auto _ : state) {
        // Climbs by 5 to 2000, then drops to 0, so every iteration really moves the box and its
        // right edge stays within 2040 of 2048.
        node->setX(x += x < 2000 ? 5 : -2000);
        stage->render();
    }
}
BENCHMARK(moveOneSmallNode)->Unit(benchmark::kMillisecond);

void stillStage(benchmark::State& state) {
    const auto stage = scribbledStage();
    Window window{stage, "Still"};
    window.show();
    settle();
    int paints = 0;
    // Set only after settling, so the paints of opening the window don't count.
    stage->onPainted = [&] { ++paints; };

    constexpr Seconds duration = 3s;
    const Seconds before = cpuTime(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state)
        runFor(duration);
    state.counters["paints"] = paints;
    // Processor time of all threads against wall time: 0.015 s within the 3 s gives 0.5. The
    // single iteration matters, as the divisor is one duration.
    state.counters["core_percent"] = 100 * (cpuTime(CLOCK_PROCESS_CPUTIME_ID) - before) / duration;
}
BENCHMARK(stillStage)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

std::vector<Figure> figures(const Results& results) {
    const double move = results.timeRatio("moveOneSmallNode", "fullRepaint");
    return {
        {"Still stage: paints", results.counter("stillStage", "paints"), AT_MOST, 0},
        {"Still stage: share of a core", results.counter("stillStage", "core_percent"), AT_MOST, 0.5, "%"},
        {"Moving a node over 2,000 strokes, against a full repaint", move, AT_MOST, 0.1, "×"},
    };
}

} // namespace velquo::bench
