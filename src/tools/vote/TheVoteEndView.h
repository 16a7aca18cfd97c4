#pragma once

#include "platform/display/Sprite.h"
#include "tools/vote/TipsMouse.h"
#include "tools/vote/VoteEvents.h"

#include <QStringList>

#include <list>

namespace velquo {

class VqButton;

/// The button at the foot of the vote panel.
std::shared_ptr<VqButton> addVoteButton(Container& parent, QSize panelSize, const QString& caption, Callback<> onClick);

/// The letter of an option, from "A".
[[nodiscard]] QString optionLetter(int option);

/// One option's bar, with its letter below and its count above. Its origin lies on the base line.
class ResultItem : public Sprite {
public:
    ResultItem(int option, int count, int total);
};

/// The published results of a vote: a bar for each option, which names its voters while it is held down.
class TheVoteEndView : public Sprite {
public:
    explicit TheVoteEndView(QSize panelSize) : panelSize_(panelSize) {}

    /// What the OK button calls.
    void setHander(Callback<> onOk) { onOk_ = std::move(onOk); }
    /// Replaces the bars.
    void setData(const std::vector<VoteAnswer>& rows, int size);

protected:
    void constructed() override;

private:
    QSize panelSize_;
    Callback<> onOk_;
    std::shared_ptr<Sprite> bars_;
    std::list<TipsMouse> tips_;
};

} // namespace velquo
