#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>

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

    /// The steps of one piece of work within a budget: the first may always go, the others while the budget lasts.
    ///
    ///     for (auto steps = budget.steps(); hasMore() && steps.next();)
    ///         takeOne();
    class Steps {
    public:
        explicit Steps(const TurnBudget& budget) : budget_(budget) {}

        /// Whether another step may be taken now.
        [[nodiscard]] bool next() { return std::exchange(isFirst_, false) || !budget_.isSpent(); }

    private:
        const TurnBudget& budget_;
        bool isFirst_ = true;
    };

    TurnBudget() : end_(endOfThisTurn()) {}

    [[nodiscard]] bool isSpent() const { return Steady::now() >= end_; }
    [[nodiscard]] Steps steps() const { return Steps{*this}; }

    /// For the passes from now on. Zero lets each turn do a single step, which tests use to follow the steps;
    /// `Allowance::max()` does all of the work in one turn.
    static void setAllowance(Allowance allowance);

private:
    using Steady = std::chrono::steady_clock;

    static Steady::time_point endOfThisTurn();

    static inline Allowance allowance_ = DEFAULT_ALLOWANCE;
    static inline std::optional<Steady::time_point> turnEnd_;
    static inline std::uint64_t turnOfEnd_ = 0;
    Steady::time_point end_;
};

} // namespace velquo
