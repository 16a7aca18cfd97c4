#pragma once

#include <chrono>
#include <optional>

namespace velquo {

/// How long work that is spread over turns of the event loop may hold the application thread in one turn, so that a
/// tap or a frame never waits long behind it. The work does at least one step in each turn, and goes on while the
/// budget lasts.
///
/// The budgets made in one pass of the event loop share its allowance, since the user waits for the whole pass: a read
/// of many frames and the chat list that they fill may both be spreading their work in it.
///
/// It counts real time, also when a test has frozen the clock, because it guards the thread and not the lesson.
class TurnBudget {
public:
    using Allowance = std::chrono::microseconds;
    /// Well under half a frame: a step may overrun it, and input and painting need the rest.
    static constexpr Allowance DEFAULT_ALLOWANCE = std::chrono::milliseconds{6};

    TurnBudget() : end_(endOfThisPass()) {}

    [[nodiscard]] bool isSpent() const { return Steady::now() >= end_; }

    /// For the passes from now on. Zero lets each turn do a single step, which tests use to follow the steps;
    /// `Allowance::max()` does all of the work in one turn.
    static void setAllowance(Allowance allowance);

private:
    using Steady = std::chrono::steady_clock;

    static Steady::time_point endOfThisPass();

    static inline Allowance allowance_ = DEFAULT_ALLOWANCE;
    static inline std::optional<Steady::time_point> passEnd_;
    Steady::time_point end_;
};

} // namespace velquo
