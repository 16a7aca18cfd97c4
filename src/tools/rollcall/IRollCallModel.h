#pragma once

#include <QString>

#include <vector>

namespace velquo {

/// Whom the roll calls have drawn, and how the teacher draws.
class IRollCallModel {
public:
    virtual ~IRollCallModel() = default;

    [[nodiscard]] virtual const std::vector<int>& selectUserIds() const = 0;
    /// Replaces the selection by `n` of the ids, or all of them, in the order drawn.
    virtual void startRandom(const std::vector<int>& ids, int n) = 0;
    /// Appends those of the ids that are not selected yet.
    virtual void select(const std::vector<int>& ids) = 0;
    /// Empties the selection.
    virtual void reset() = 0;

    /// How many users the teacher draws.
    [[nodiscard]] virtual int randomNum() const = 0;
    virtual void setRandomNum(int count) = 0;
    /// Whether the teacher's draw replaces the receivers' selection or extends it.
    [[nodiscard]] virtual bool needReset() const = 0;
    /// One of `RollCallConstants`.
    [[nodiscard]] virtual const QString& rollCallStatus() const = 0;

    /// Forgets everything, for the next class.
    virtual void clear() = 0;
};

/// `n` of the ids, or all of them, drawn uniformly.
[[nodiscard]] std::vector<int> drawAtRandom(std::vector<int> ids, int n);

} // namespace velquo
