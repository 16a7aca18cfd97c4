#include "platform/events/TurnBudget.h"

#include "platform/events/EventLoop.h"

namespace velquo {

void TurnBudget::setAllowance(Allowance allowance) {
    allowance_ = allowance;
    turnEnd_.reset();
}

TurnBudget::Steady::time_point TurnBudget::endOfThisTurn() {
    if (allowance_ == Allowance::max())
        return Steady::time_point::max();
    if (!turnEnd_ || turnOfEnd_ != currentTurn()) {
        turnEnd_ = Steady::now() + allowance_;
        turnOfEnd_ = currentTurn();
        // Between two passes the turn lasts until the next one begins, so one must come.
        if (!isInPass())
            post([] {});
    }
    return *turnEnd_;
}

} // namespace velquo
