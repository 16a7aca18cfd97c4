/*
 * Combines the plain fields of `UIState`, which callers write directly, with scales and a flag
 * that change only through methods.
 */
#pragma once

#include "platform/wiring/Actor.h"
#include "view/model/IUIModel.h"

#include <map>

namespace velquo {

/// The one UI state of the process.
class UIModel : public Actor, public IUIModel {
public:
    [[nodiscard]] int getChatType(int selectIndex) const override;
    void setFileScale(int fileId, double scale) override;
    [[nodiscard]] std::optional<double> getFileScale(int fileId) const override;
    void updateCabinetViewStatus(double bottomY) override;
    void hideOrShowChildren() override { hidden_ = !hidden_; }
    [[nodiscard]] bool hideOrShow() const override { return hidden_; }
    void reset() override;

private:
    std::map<int, double> fileScales_;
    // `reset` clears this and the scales one by one, so a field added here needs its own line
    // there.
    bool hidden_ = false;
};

} // namespace velquo
