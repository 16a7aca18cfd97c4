/*
 * Measures what painting costs on an empty and on a full whiteboard. Each benchmark builds a
 * `Board`, which stores its strokes, enters the class and paints once. It then hands the work to
 * be timed to `Board::measure`, and keeps preparation and tidying up outside that call. Random
 * seeds are fixed, so that boards of different fullness are given the same input. `figures` looks
 * the results up by function name and argument, so a renamed benchmark must be renamed there too.
 */
#include "bench/support/Figures.h"
#include "bench/support/Measuring.h"
#include "events/packer/PackPaintEvents.h"
#include "paint/PaintEvents.h"
#include "paint/model/PaintModel.h"
#include "support/Scribbles.h"
#include "support/WhiteboardTest.h"

#include <QCoreApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace velquo::bench {
namespace {

using namespace test;

constexpr QSize BOARD_SIZE{2048, 1536};
// It is part of the names of the results: if it changes, the "/2000" in `figures` has to change
// with it.
constexpr int FULL_PAGE = 2000;

/// The whole client on the large screen. Page 0 of its whiteboard holds some strokes, and page 1 none.
class Board : public WhiteboardTest {
public:
    explicit Board(std::int64_t strokeCount) {
        for (int id = 0; id < strokeCount; ++id) {
            strokes.push_back(scribble(random, BOARD_SIZE));
            drawings.draw(TEACHER, {.objects = {{.id = id, .points = strokes.back()}}});
        }
        enterAndLook({.sizeClass = 2});
        stage->render();
    }

    /// Times `action` up to the painted stage, with the whole page drawn. The cost is this thread's processor time,
    /// which other load on the machine hardly changes; the time by the clock is a counter.
    void measure(benchmark::State& state, const std::function<void()>& action) {
        const auto drawn = canvas();
        const Milliseconds start = now();
        const Seconds startCost = cpuTime(CLOCK_THREAD_CPUTIME_ID);
        action();
        // A page of many objects is drawn over several turns.
        settle(drawn);
        // This is the time that `UseManualTime` makes the benchmark report, in seconds. It
        // includes the drawing and painting in `settle`.
        state.SetIterationTime((cpuTime(CLOCK_THREAD_CPUTIME_ID) - startCost).count());
        auto& elapsed = state.counters["elapsed_ms"];
        elapsed.value += (now() - start).count();
        // The sum is divided by the number of iterations in the report: 2000 ms over 500
        // iterations show as 4.
        elapsed.flags = benchmark::Counter::kAvgIterations;
    }

    /// Until the whole page is drawn and painted.
    void settle(const std::shared_ptr<PaintView>& drawn) {
        // `processEvents` returns at once when there is nothing to do, so waiting here costs
        // processor time as well.
        while (drawn->isDrawing())
            QCoreApplication::processEvents();
        stage->render();
    }

    /// As the packer raises it.
    static PackPaintLiveEvent liveStroke(const QPolygonF& line, PaintConst action) {
        PackPaintVO paint;
        // Beyond the ids 0 to 1999 of a full page's own strokes, and the same in each call, so
        // that a DELETE names the stroke that an ADD has made.
        paint.paintId.userId = FULL_PAGE + 1;
        paint.paintObjectType = PaintToolType::FREE_DRAW;
        paint.cmdType = action;
        paint.style.thickness = 4;
        // Coordinates lie flat in the track: the points (3, 4) and (5, 6) become 3, 4, 5, 6. An
        // empty line leaves it empty, which is enough to delete a stroke.
        for (const QPointF point : line)
            paint.track.insert(paint.track.end(), {point.x(), point.y()});
        return {PackPaintLiveEvent::PACK_PAINT_LIVE, {.paintWithCommand = {.paints = {paint}, .fileId = BOARD}}};
    }

    void showPage(int page) { raise(SetPaintIndexEvent{SetPaintIndexEvent::SET_PAINT_INDEX, BOARD, page}); }

    using WhiteboardTest::canvas, WhiteboardTest::onStage, WhiteboardTest::raise, WhiteboardTest::turnTo,
        WhiteboardTest::undo, WhiteboardTest::sync, WhiteboardTest::model;

    std::mt19937 random{1};
    std::vector<QPolygonF> strokes;

private:
    // GoogleTest leaves this pure virtual. A `Board` is created directly and not run as a test, so
    // there is nothing to do.
    void TestBody() override {}
};

// One iteration is one move. A line is used up point by point, and a new one begins when it is
// empty; its press is not timed.
void fingerMove(benchmark::State& state) {
    Board board{state.range(0)};
    std::mt19937 random{2};
    QPolygonF line;
    for (auto _ : state) {
        if (line.isEmpty()) {
            // The pointer is not yet down in the first iteration. Later, undoing the finished
            // stroke keeps the page from filling up as the benchmark goes on.
            if (board.stage->pointer().isDown()) {
                board.release(board.stage->pointer().position());
                board.undo();
            }
            line = scribble(random, {1700, 1200});
            board.press(board.onStage(line.takeFirst()));
        }
        const QPointF point = board.onStage(line.takeFirst());
        board.measure(state, [&] { board.stage->pointer().move(point); });
    }
}
// Without `UseManualTime` the report would show the time of the whole loop body, with presses and
// undoing.
BENCHMARK(fingerMove)->Arg(0)->Arg(FULL_PAGE)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void receivedStroke(benchmark::State& state) {
    Board board{state.range(0)};
    std::mt19937 random{2};
    for (auto _ : state) {
        auto event = Board::liveStroke(scribble(random, BOARD_SIZE), PaintConst::ADD);
        board.measure(state, [&] { board.raise(event); });
        // Takes the stroke away again, so that each iteration meets the page with the same number
        // of strokes.
        board.raise(Board::liveStroke({}, PaintConst::DELETE));
        // Painting again what the stroke covered may take turns of its own.
        board.settle(board.canvas());
    }
}
BENCHMARK(receivedStroke)->Arg(0)->Arg(FULL_PAGE)->Iterations(500)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// From the model, as on coming back to it.
void openFullPage(benchmark::State& state) {
    Board board{FULL_PAGE};
    for (auto _ : state) {
        // Leaves for the empty page, so that page 0 has to be drawn anew. The model is not
        // cleared, unlike in `fetchFullPage`.
        board.turnTo(1);
        board.measure(state, [&] { board.showPage(0); });
    }
}
BENCHMARK(openFullPage)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From the server, whose own time is included.
void fetchFullPage(benchmark::State& state) {
    Board board{FULL_PAGE};
    for (auto _ : state) {
        board.turnTo(1);
        // With the model emptied, turning back cannot be served from it.
        board.model<PaintModel>().cleanPaintData();
        board.measure(state, [&] { board.turnTo(0); });
    }
}
BENCHMARK(fetchFullPage)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// The yardstick for `openFullPage`: the same strokes, painted straight through one painter with
// the canvas's own transform, so at the same scale.
void barePainter(benchmark::State& state) {
    Board board{FULL_PAGE};
    // A copy, so that the painting leaves the stage's image as it is.
    QImage image = board.stage->image().copy();
    for (auto _ : state) {
        board.measure(state, [&] {
            QPainter painter{&image};
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setTransform(board.canvas()->globalTransform());
            painter.setPen(QPen{Qt::red, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
            for (const QPolygonF& line : board.strokes)
                painter.drawPolyline(line);
        });
    }
}
BENCHMARK(barePainter)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

std::vector<Figure> figures(const Results& results) {
    // "fingerMove" compares "fingerMove/2000" with "fingerMove/0". Ratios are of processor time,
    // while the figures in milliseconds below are by the clock, as the user feels them.
    const auto againstEmpty = [&](const std::string& name) { return results.timeRatio(name + "/2000", name + "/0"); };
    const double opening = results.timeRatio("openFullPage", "barePainter");
    return {
        {"Full board: a finger move", results.counter("fingerMove/2000", "elapsed_ms"), AT_MOST, 8, "ms"},
        {"Full board: a finger move, against an empty board", againstEmpty("fingerMove"), AT_MOST, 2, "×"},
        {"Full board: a received stroke", results.counter("receivedStroke/2000", "elapsed_ms"), AT_MOST, 8, "ms"},
        {"Full board: a received stroke, against an empty board", againstEmpty("receivedStroke"), AT_MOST, 2, "×"},
        {"Full board: opening it, against a bare QPainter", opening, AT_MOST, 1.5, "×"},
    };
}

} // namespace velquo::bench
