/*
 * Holds a list of user ids and a count, for callers that reach them through the IRollCallModel
 * interface.
 */
#pragma once

#include "service/constants/ToolConstants.h"
#include "tools/rollcall/IRollCallModel.h"

namespace velquo {

/// The pad's roll-call state. Without the teacher's popup, every draw replaces the last.
class RollCallModel : public IRollCallModel {
public:
    [[nodiscard]] const std::vector<int>& selectUserIds() const override { return selection_; }
    void startRandom(const std::vector<int>& ids, int n) override;
    void select(const std::vector<int>& ids) override;
    void reset() override { selection_.clear(); }

    [[nodiscard]] int randomNum() const override { return randomNum_; }
    void setRandomNum(int count) override;
    [[nodiscard]] bool needReset() const override { return true; }
    [[nodiscard]] const QString& rollCallStatus() const override { return RollCallConstants::NOMAL_RANDOM; }

    // Assigning a fresh object sets the count back to 0 as well as emptying the selection, whereas
    // reset() empties the selection and keeps the count.
    void clear() override { *this = {}; }

private:
    std::vector<int> selection_;
    int randomNum_ = 0;
};

} // namespace velquo
