#pragma once

#include "platform/base/Callback.h"

#include <functional>

namespace velquo {

/// When work that is spread over turns takes its next one.
enum class NextTurn : bool {
    /// In the next pass of the event loop.
    NextPass,
    /// After the screen's next painting, so that what a turn did is shown before the next one begins. Such turns end a
    /// pass, one a pass, so that two of them never share the allowance of one pass, and the pass's other work, such as
    /// the reading of what they show, goes first.
    AfterPainting,
};

/// Work that is done a step at a time over turns of the event loop, so that a tap or a frame never waits long behind
/// it. A turn takes one step, and more while the turn's budget lasts and work remains; while work remains it asks for
/// the next turn. Asking for a turn that is already asked for does nothing, a turn that finds no work left does
/// nothing, and the work ends with its owner, of which it is a member.
///
///     WorkByTurns packing_{this, &ChatModel::packNext, &ChatModel::isPacking, NextTurn::NextPass};
///     ...
///     waiting_.push_back(index);
///     packing_.askForTurn();
class WorkByTurns {
public:
    /// `step` takes one step of the work, and `remains` says whether there is work left. `turnEnd`, when given, ends
    /// each turn that took a step, for what is done once for all of its steps.
    template <typename Owner>
    WorkByTurns(Owner* owner, void (Owner::*step)(), bool (Owner::*remains)() const, NextTurn next,
                void (Owner::*turnEnd)() = nullptr)
        : turn_(owner, [this] { takeAskedTurn(); }),
          step_([owner, step] { (owner->*step)(); }),
          remains_([owner, remains] { return (owner->*remains)(); }),
          next_(next) {
        if (turnEnd)
            turnEnd_ = [owner, turnEnd] { (owner->*turnEnd)(); };
    }

    WorkByTurns(const WorkByTurns&) = delete;
    WorkByTurns& operator=(const WorkByTurns&) = delete;

    /// Asks for a turn, unless one is asked for already or no work remains.
    void askForTurn();
    /// Takes a turn now, within the budget of the present turn of the loop. A turn already asked for stays asked for.
    void takeTurnNow();
    [[nodiscard]] bool isTurnAskedFor() const { return isAskedFor_; }

    /// For whoever paints the screen: how to ask it for a painting soon, also of nothing. Without it, work that waits
    /// for a painting comes in the next pass.
    static void setScreen(Callback<> requestPainting);
    /// For whoever paints the screen, as it paints.
    static void screenPainting();

private:
    void takeAskedTurn();
    void takeTurn();

    /// Bound to the owner, so that it does nothing once the owner is gone.
    Callback<> turn_;
    std::function<void()> step_;
    std::function<bool()> remains_;
    std::function<void()> turnEnd_;
    NextTurn next_;
    bool isAskedFor_ = false;
};

} // namespace velquo
