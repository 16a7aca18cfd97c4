#pragma once

#include <chrono>

namespace velquo {

/// How long work that is spread over turns of the event loop may hold the application thread in one turn, so that a
/// tap or a frame never waits long behind it. A budget starts when it is made; the work does at least one step in each
/// turn, and goes on while the budget lasts.
///
/// It counts real time, also when a test has frozen the clock, because it guards the thread and not the lesson.
class TurnBudget {
public:
    using Allowance = std::chrono::microseconds;
    /// Half a frame, leaving the other half to input and painting.
    static constexpr Allowance DEFAULT_ALLOWANCE = std::chrono::milliseconds{8};

    TurnBudget() : end_(allowance_ == Allowance::max() ? Steady::time_point::max() : Steady::now() + allowance_) {}

    [[nodiscard]] bool isSpent() const { return Steady::now() >= end_; }

    /// For the budgets made from now on. Zero lets each turn do a single step, which tests use to follow the steps;
    /// `Allowance::max()` does all of the work in one turn.
    static void setAllowance(Allowance allowance) { allowance_ = allowance; }

private:
    using Steady = std::chrono::steady_clock;

    static inline Allowance allowance_ = DEFAULT_ALLOWANCE;
    Steady::time_point end_;
};

} // namespace velquo
