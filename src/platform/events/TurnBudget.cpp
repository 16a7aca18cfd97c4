#include "platform/events/TurnBudget.h"

#include "platform/events/EventLoop.h"

namespace velquo {

void TurnBudget::setAllowance(Allowance allowance) {
    allowance_ = allowance;
    passEnd_.reset();
}

TurnBudget::Steady::time_point TurnBudget::endOfThisPass() {
    if (allowance_ == Allowance::max())
        return Steady::time_point::max();
    if (!passEnd_) {
        passEnd_ = Steady::now() + allowance_;
        // What is posted while a pass runs comes in the next one, so this marks where the pass ends.
        post([] { passEnd_.reset(); });
    }
    return *passEnd_;
}

} // namespace velquo
