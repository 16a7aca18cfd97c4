/*
 * Checks how work is cut into steps that the event loop takes in turns, in its next pass or after
 * a painting, within a time budget that one pass shares. A Queue is such work: add() raises its
 * count and asks for a turn, and takeOne() writes the number of the current turn into a vector
 * that the test owns. The size of that vector tells the steps taken, and its distinct values tell
 * the turns. Screen counts requests to paint, while the tests announce the painting themselves
 * through screenPainting(). Steps run once a test lets the loop go on with settle().
 */
#include "platform/events/WorkByTurns.h"

#include "platform/events/EventLoop.h"
#include "platform/events/TurnBudget.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

#include <set>
#include <stdexcept>

namespace velquo {
namespace {

using testing::ElementsAre;

/// Takes its items off a step at a time, and writes down in which turn of the loop it took each.
class Queue : public Object {
public:
    Queue(NextTurn next, std::vector<std::uint64_t>& turns)
        : turns_(turns), work{this, &Queue::takeOne, &Queue::remains, next} {}

    void add(int count) {
        left += count;
        work.askForTurn();
    }

    void takeOne() {
        // Without this check a needless step would take the count to -1, and remains() would hide
        // it by answering no.
        if (left == 0)
            throw std::logic_error("a step on an empty queue");
        --left;
        turns_.push_back(currentTurn());
        // Called after the count and the record are up to date, so a test's callback sees the step
        // as done.
        if (onStep)
            onStep();
    }
    [[nodiscard]] bool remains() const { return left > 0; }

    int left = 0;
    std::function<void()> onStep;

private:
    std::vector<std::uint64_t>& turns_;

public:
    // Declared last, so that it is built after the fields its callbacks use and destroyed before
    // them.
    WorkByTurns work;
};

/// Counts the paintings asked for, and paints when the test says so.
class Screen : public Object {
public:
    void request() { ++requests; }

    int requests = 0;
};

// Steps in turns 7, 7 and 8 give 2.
std::size_t distinct(const std::vector<std::uint64_t>& turns) {
    return std::set(turns.begin(), turns.end()).size();
}

class WorkByTurnsTest : public testing::Test {
protected:
    // The screen is set for the whole class WorkByTurns, not for one object, so the destructor has
    // to take it back before the fixture's screen ends.
    WorkByTurnsTest() { WorkByTurns::setScreen({&screen, &Screen::request}); }
    ~WorkByTurnsTest() override { WorkByTurns::setScreen({}); }

    std::shared_ptr<Queue> queue(NextTurn next) { return make<Queue>(next, turns); }

    Screen screen;
    std::vector<std::uint64_t> turns;
};

TEST_F(WorkByTurnsTest, ATurnTakesOneStepAndMoreWhileTheBudgetLastsInALaterPass) {
    struct Case {
        TurnBudget::Allowance allowance;
        std::size_t turnsTaken;
    };
    // With no allowance a turn still takes its one step, so three items need three turns. With an
    // endless one the first turn takes all three.
    for (const Case& test : {Case{TurnBudget::Allowance::zero(), 3}, Case{TurnBudget::Allowance::max(), 1}}) {
        SCOPED_TRACE(test.allowance.count());
        TurnBudget::setAllowance(test.allowance);
        turns.clear();
        const auto work = queue(NextTurn::NextPass);
        work->add(3);
        EXPECT_TRUE(turns.empty());

        test::settle();
        EXPECT_EQ(work->left, 0);
        EXPECT_EQ(distinct(turns), test.turnsTaken);
        EXPECT_EQ(screen.requests, 0);
    }
}

TEST_F(WorkByTurnsTest, ATurnAskedForTwiceComesOnceAndOneThatFindsNoWorkTakesNoStep) {
    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    const auto work = queue(NextTurn::NextPass);
    work->add(2);
    // add() has asked already. Were both requests kept, two steps could fall into one pass and the
    // distinct count would drop to 1.
    work->work.askForTurn();
    test::settle();
    EXPECT_EQ(distinct(turns), 2U);

    // Emptied while its turn waits, as a new list empties a queue.
    work->add(1);
    work->left = 0;
    test::settle();
    // These are the two entries from before, so the waiting turn ended without a call of
    // takeOne().
    EXPECT_EQ(turns.size(), 2U);
    EXPECT_FALSE(work->work.isTurnAskedFor());
}

TEST_F(WorkByTurnsTest, WorkThatWaitsForAPaintingComesAfterItEachInAPassOfItsOwn) {
    std::vector<std::string> order;
    std::vector<std::uint64_t> turnsOfSecond;
    const auto first = queue(NextTurn::AfterPainting);
    const auto second = make<Queue>(NextTurn::AfterPainting, turnsOfSecond);
    first->onStep = [&] {
        order.emplace_back("first");
        post([&] { order.emplace_back("posted by the first"); });
    };
    second->onStep = [&] { order.emplace_back("second"); };
    first->add(1);
    second->add(1);
    test::settle();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(screen.requests, 2);

    // As the stage paints, in a pass, and other work asks for the next pass: the painted work ends that pass.
    std::vector<std::uint64_t> turnsOfOther;
    const auto other = make<Queue>(NextTurn::NextPass, turnsOfOther);
    other->onStep = [&] { order.emplace_back("other"); };
    post([&] {
        WorkByTurns::screenPainting();
        other->add(1);
        EXPECT_TRUE(order.empty());
    });
    test::settle();
    // The note posted by the first comes ahead of the second, so the second cannot have had its
    // turn in the same pass as the first.
    EXPECT_THAT(order, ElementsAre("other", "first", "posted by the first", "second"));
    ASSERT_EQ(turnsOfSecond.size(), 1U);
    EXPECT_NE(turns.at(0), turnsOfSecond[0]);
}

TEST_F(WorkByTurnsTest, WorkAskedForAgainWhileItWaitsForAPaintingTakesOneTurn) {
    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    std::vector<std::uint64_t> turnsOfSecond;
    const auto first = queue(NextTurn::AfterPainting);
    const auto second = make<Queue>(NextTurn::AfterPainting, turnsOfSecond);
    first->add(1);
    second->add(5);
    WorkByTurns::screenPainting();
    // The first takes its turn in a pass of its own, and the second still waits.
    second->work.askForTurn();
    // The second queue still holds its turn from the first painting, and neither the repeated
    // request nor this painting may give it another. With no allowance, two turns would leave two
    // entries.
    WorkByTurns::screenPainting();
    test::settle();
    EXPECT_EQ(turns.size(), 1U);
    EXPECT_EQ(turnsOfSecond.size(), 1U);
    // The rest waits for another painting.
    EXPECT_EQ(screen.requests, 3);
}

TEST_F(WorkByTurnsTest, WorkEndsWithItsOwner) {
    for (const NextTurn next : {NextTurn::NextPass, NextTurn::AfterPainting}) {
        SCOPED_TRACE(next == NextTurn::NextPass ? "next pass" : "after painting");
        std::vector<std::uint64_t> turnsOfSurvivor;
        auto gone = queue(next);
        const auto survivor = make<Queue>(next, turnsOfSurvivor);
        gone->add(3);
        survivor->add(1);
        // Ends the owner while its turn waits ahead of the survivor's, which must still come.
        gone.reset();
        WorkByTurns::screenPainting();
        test::settle();
        EXPECT_TRUE(turns.empty());
        EXPECT_EQ(turnsOfSurvivor.size(), 1U);
    }
}

TEST_F(WorkByTurnsTest, TheBudgetsOfOnePassShareItsAllowanceAndTheNextPassHasItsOwn) {
    TurnBudget::setAllowance(std::chrono::milliseconds{50});
    std::vector<bool> spent;
    post([&] {
        const TurnBudget budget;
        while (!budget.isSpent()) {
        }
        // Posted while a pass runs, so it belongs to the next one and finds a fresh allowance: the
        // false.
        post([&] { spent.push_back(TurnBudget{}.isSpent()); });
    });
    // Queued before the loop runs, so it shares the pass of the task above. Its budget is a new
    // object, but the 50 ms are used up: the true.
    post([&] { spent.push_back(TurnBudget{}.isSpent()); });
    test::settle();
    EXPECT_THAT(spent, ElementsAre(true, false));
}

} // namespace
} // namespace velquo
