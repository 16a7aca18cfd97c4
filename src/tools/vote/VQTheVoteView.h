#pragma once

#include "platform/time/Timer.h"
#include "tools/dialog/ToolDialogParts.h"
#include "tools/vote/VoteEvents.h"

namespace velquo {

class TextField;
class TheVoteEndView;
class VqRadioButton;

/// The vote panel's title.
class VqTheVoteTitl : public ToolDialogTitle {
public:
    explicit VqTheVoteTitl(int panelWidth) : ToolDialogTitle("t_1_2", panelWidth) {}
};

/// The vote panel: it counts the time down, takes one answer, and shows the results.
class VQTheVoteView : public ModalToolDialog {
public:
    /// Readies the panel's pictures before the first vote comes, which would otherwise unpack them in its turn.
    static void unpackSkinsAhead();

    /// Hears the answer: bit i is set when option i is chosen.
    Callback<int> sendFunc;
    Callback<> onCloseFunc;

    void theVoteIng(const TheVoteVo& vote);
    /// Ends the answering, as when the time runs out.
    void stopTheVote();
    void endVote(const std::vector<VoteAnswer>& rows, int size);

    void destroy() override;

protected:
    void createChildren() override;

private:
    void addTimeAndQuestion();
    void buildOptions();
    void choose(int option);
    [[nodiscard]] bool isChosen(int option) const;
    void submit();
    void onTick();
    void endAnswering(const QString& message);

    TheVoteVo vote_;
    Timer timer_{1s, Timer::FOR_EVER, {this, &VQTheVoteView::onTick}};
    std::shared_ptr<VqSprite> panel_;
    std::shared_ptr<VqTheVoteTitl> title_;
    std::shared_ptr<VqLabel> timeLabel_;
    std::shared_ptr<TextField> question_;
    /// The options and the submit button.
    std::shared_ptr<Sprite> answering_;
    std::shared_ptr<Sprite> optionRow_;
    std::vector<std::shared_ptr<VqRadioButton>> toggles_;
    std::shared_ptr<TheVoteEndView> results_;
};

} // namespace velquo
