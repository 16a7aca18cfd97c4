/*
 * Checks timers, frame listeners, delayed calls and tweens by moving the clock by hand, so that an
 * hour passes at once and each call has an exact moment. One test resets the clock and waits in
 * the event loop for real time to pass. Calls land in a shared count or list, through callbacks
 * that pair an owner with a method. That pair identifies a callback when it is added again or
 * removed, and the owner's life limits how long it may be called.
 */
#include "platform/time/Frames.h"
#include "platform/time/Timer.h"
#include "platform/time/Tween.h"
#include "support/StageTest.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

namespace velquo {
namespace {

using testing::ElementsAre;

// Counts into a number that it does not own, so the count can still be read after the counter has
// died.
struct Counter : Object {
    explicit Counter(int& count) : count(count) {}
    void add() { ++count; }

    int& count;
};

// Several recorders share one list, so it shows the order of their calls.
struct Recorder : Object {
    Recorder(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(calls) {}
    void record() { calls.push_back(name); }

    std::string name;
    std::vector<std::string>& calls;
};

class TimeTest : public test::StageTest {
protected:
    int count = 0;
    Counter counter{count};
};

TEST_F(TimeTest, ATimerCountsFromOneMayChangeItsPeriodInATickAndCompletes) {
    const auto start = Clock::elapsed();
    std::vector<std::pair<int, int>> ticks;
    Timer timer(100ms, 3);
    timer.onTick = [&] {
        ticks.emplace_back(timer.currentCount(), (Clock::elapsed() - start).count());
        // Takes effect from this tick on: the first comes at 100, the next at 100 + 1000 = 1100
        // and the last at 2100. Setting the same period again in later ticks must not shift them.
        timer.setPeriod(1s);
    };
    timer.onComplete = {&counter, &Counter::add};
    timer.start();

    advance(1h);
    EXPECT_THAT(ticks, ElementsAre(std::pair(1, 100), std::pair(2, 1100), std::pair(3, 2100)));
    EXPECT_EQ(count, 1);
}

TEST_F(TimeTest, ATickMayDestroyItsTimer) {
    auto timer = std::make_unique<Timer>(1s, 1);
    // Destroys the timer while it is calling this function. It was the last tick, yet the
    // completion must not follow.
    timer->onTick = [&] { timer.reset(); };
    timer->onComplete = {&counter, &Counter::add};
    timer->start();
    advance(5s);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(TimeTest, FramesAndDelayedCallsAreAddedOnceAndRemovedByName) {
    for (int i = 0; i < 2; ++i)
        addFrameListener({&counter, &Counter::add});
    advance(1s);
    // One call for each frame of the second; a listener kept twice would give double. The exchange
    // sets the count back for the delayed calls.
    EXPECT_EQ(std::exchange(count, 0), FRAME_RATE);
    removeFrameListener({&counter, &Counter::add});

    for (int i = 0; i < 2; ++i)
        delayedCall(1s, {&counter, &Counter::add});
    advance(2s);
    // The two calls above have made the count 1. This one is cancelled before it is due, so the
    // count must stay there.
    delayedCall(1s, {&counter, &Counter::add});
    cancelDelayedCall({&counter, &Counter::add});
    advance(2s);
    EXPECT_EQ(count, 1);
}

TEST_F(TimeTest, AFrameCallsWhoListenAtTheirTurnAndNewcomersFromTheNextFrameOn) {
    std::vector<std::string> calls;
    Recorder first{"first", calls}, removed{"removed", calls}, readded{"readded", calls}, added{"added", calls};
    // Kept in a variable because removing it later needs the same callback. In the first frame it
    // runs before the others: "removed" loses its turn, "readded" still gets its own, and "added"
    // waits for the next frame. In the second frame "added" is listening already, so adding it
    // again changes nothing.
    const Callback<> changer{&first, [&] {
                                 first.record();
                                 removeFrameListener({&removed, &Recorder::record});
                                 removeFrameListener({&readded, &Recorder::record});
                                 addFrameListener({&readded, &Recorder::record});
                                 addFrameListener({&added, &Recorder::record});
                             }};
    addFrameListener(changer);
    for (Recorder* recorder : {&removed, &readded})
        addFrameListener({recorder, &Recorder::record});

    advance(FRAME_PERIOD);
    EXPECT_THAT(calls, ElementsAre("first", "readded"));
    advance(FRAME_PERIOD);
    EXPECT_THAT(calls, ElementsAre("first", "readded", "first", "readded", "added"));
    removeFrameListener(changer);
    for (Recorder* recorder : {&readded, &added})
        removeFrameListener({recorder, &Recorder::record});
}

TEST_F(TimeTest, NothingFiresForAnOwnerThatDied) {
    auto owner = make<Counter>(count);
    auto node = make<Sprite>();
    Timer timer(1s, Timer::FOR_EVER, {owner.get(), &Counter::add});
    timer.start();
    addFrameListener({owner.get(), &Counter::add});
    delayedCall(1s, {owner.get(), &Counter::add});
    // These callbacks belong to the counter, which stays alive, so a count of 0 shows that the
    // tween ended with its node.
    Tween::to(node, 1s, {.x = 10}, {.onUpdate = {&counter, &Counter::add}, .onComplete = {&counter, &Counter::add}});

    owner.reset();
    node.reset();
    advance(5s);
    EXPECT_EQ(count, 0);
}

TEST_F(TimeTest, AnUnfrozenClockRingsFromTheEventLoop) {
    Clock::reset();
    Timer timer(1ms, 3, {&counter, &Counter::add});
    timer.start();
    EXPECT_TRUE(test::waitUntil([&] { return count == 3; }));
}

TEST_F(TimeTest, TweensFollowTheirEase) {
    // Each tween is half way after the delay of one second and one of its two seconds. QuadOut
    // gives 1 - 0.5 * 0.5 = 0.75, QuintIn gives 0.5 to the fifth power, about 0.031, and BackOut
    // overshoots the target before it returns to 100.
    const std::pair<Ease, double> halfWay[] = {{Ease::QuadOut, 75}, {Ease::BackOut, 108.8}, {Ease::QuintIn, 3.1}};
    for (const auto& [ease, x] : halfWay) {
        const auto node = make<Sprite>();
        Tween::to(node, 2s, {.x = 100}, {.ease = ease, .delay = 1s});
        advance(2s);
        EXPECT_NEAR(node->x(), x, 0.1);
        advance(1s);
        EXPECT_EQ(node->x(), 100);
    }
}

TEST_F(TimeTest, ACurvedTweenPassesThroughItsPoint) {
    const auto node = make<Sprite>();
    // y starts and ends at 0, so only the point given can take it to -80 half way.
    Tween::to(node, 2s, {.x = 100, .y = 0, .through = QPointF(50, -80)}, {.ease = Ease::Linear});
    advance(1s);
    EXPECT_NEAR(node->x(), 50, 0.1);
    EXPECT_NEAR(node->y(), -80, 0.1);
}

TEST_F(TimeTest, ANewTweenReplacesOneOfTheSamePropertyAndDropsItsCompletion) {
    const auto node = make<Sprite>();
    Tween::to(node, 1s, {.x = 100}, {.onComplete = {&counter, &Counter::add}});
    Tween::to(node, 2s, {.y = 30});
    advance(0.5s);
    // Takes over x from the first tween half way through, and that tween's completion is dropped
    // with it. The tween of y is left alone and still reaches 30.
    Tween::to(node, 0.1s, {.x = -5});
    advance(2s);
    EXPECT_EQ(node->position(), QPointF(-5, 30));

    Tween::to(node, 1s, {.x = 100}, {.onComplete = {&counter, &Counter::add}});
    Tween::killTweensOf(node);
    advance(2s);
    EXPECT_EQ(node->x(), -5);
    EXPECT_EQ(count, 0);
}

} // namespace
} // namespace velquo
