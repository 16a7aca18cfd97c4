#include "platform/events/WorkByTurns.h"

#include "platform/events/EventLoop.h"
#include "platform/events/TurnBudget.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <utility>

namespace velquo {
namespace {

/// The turns that wait for the screen's paintings.
struct Paintings {
    Callback<> requestPainting;
    std::deque<Callback<>> waiting;
    /// Those whose painting has come, one to run in each pass.
    std::deque<Callback<>> painted;
};

Paintings paintings;

void runPainted() {
    while (!paintings.painted.empty()) {
        const Callback<> turn = std::move(paintings.painted.front());
        paintings.painted.pop_front();
        // One whose owner has gone gives its pass to the next.
        if (turn) {
            turn();
            break;
        }
    }
    if (!paintings.painted.empty())
        postLast(runPainted);
}

} // namespace

void WorkByTurns::askForTurn() {
    if (isAskedFor_ || !remains_())
        return;
    isAskedFor_ = true;
    if (next_ == NextTurn::AfterPainting && paintings.requestPainting) {
        paintings.waiting.push_back(turn_);
        paintings.requestPainting();
    } else {
        post(turn_);
    }
}

void WorkByTurns::takeTurnNow() {
    takeTurn();
}

void WorkByTurns::setScreen(Callback<> requestPainting) {
    paintings.requestPainting = std::move(requestPainting);
}

void WorkByTurns::screenPainting() {
    // Posted now, they come after the painting that this pass does.
    const bool wasRunning = !paintings.painted.empty();
    std::ranges::move(paintings.waiting, std::back_inserter(paintings.painted));
    paintings.waiting.clear();
    if (!wasRunning && !paintings.painted.empty())
        postLast(runPainted);
}

void WorkByTurns::takeAskedTurn() {
    isAskedFor_ = false;
    takeTurn();
}

void WorkByTurns::takeTurn() {
    if (!remains_())
        return;
    const TurnBudget budget;
    for (auto steps = budget.steps(); remains_() && steps.next();)
        step_();
    if (turnEnd_)
        turnEnd_();
    if (remains_())
        askForTurn();
}

} // namespace velquo
