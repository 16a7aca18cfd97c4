/*
 * Runs one vote after another in the same panel. theVoteIng resets the panel and starts the clock,
 * submit sends the chosen options as a bit mask, and the end of the time or a stop closes the
 * answering. endVote then swaps time and question for the result bars. The options and the submit
 * button share one container, so they appear and vanish together, and the question field also
 * carries the closing messages.
 */
#include "tools/vote/VQTheVoteView.h"

#include "app/config/LanguageUtil.h"
#include "app/utils/TimeUtils.h"
#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/managers/DomainClass.h"
#include "platform/text/TextField.h"
#include "tools/vote/TheVoteEndView.h"
#include "ui/Centring.h"
#include "ui/VqButton.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"
#include "view/main/ClassroomTapEvent.h"

namespace velquo {

namespace {

/// Between the title, the time and the question, in both size classes.
constexpr int GAP = 20;

/// A toggle shows the tick as its up picture, so it is "selected" while it is not chosen.
void setChosen(VqRadioButton& toggle, bool isChosen) {
    toggle.setSelected(!isChosen);
}

} // namespace

void VQTheVoteView::unpackSkinsAhead() {
    // The panel, its title, question and options, the buttons, and the tip of the results.
    DomainClass::unpackAhead({"t_1_1", "t_1_2", "t_1_3", "t_1_4", "t_1_5", "c_2_1", "c_2_2", "t_1_6"});
}

void VQTheVoteView::createChildren() {
    panel_ = addDialog("t_1_1");
    title_ = panel_->addChild(make<VqTheVoteTitl>(panel_->uiWidth()));
    title_->setlael(LanguageUtil::getText(87));
    panel_->addChild(make<VqSettingSelfCloseBtnView>(Callback<>{this, [this] { onCloseFunc(); }}, panel_->uiWidth()));
    addTimeAndQuestion();

    answering_ = panel_->addChild(make<Sprite>());
    optionRow_ = answering_->addChild(make<Sprite>());
    // The options start below the question, so addTimeAndQuestion has to run first.
    optionRow_->setY(question_->y() + question_->height());
    addVoteButton(*answering_, panel_->uiSize(), LanguageUtil::getText(95), {this, &VQTheVoteView::submit});
}

void VQTheVoteView::addTimeAndQuestion() {
    timeLabel_ = addFittedLabel(*panel_, TimeUtils::getStringBySecond(0), bySizeClass(35, 50));
    timeLabel_->setUiWidth(panel_->uiWidth());
    timeLabel_->setAlign(TextAlign::CENTER);
    timeLabel_->setY(title_->uiHeight() + GAP);

    // This picture is never shown; it only lends its size to the question field.
    const QSize place = VqImage::create("t_1_3")->uiSize();
    question_ = panel_->addChild(make<TextField>());
    question_->setDefaultTextFormat(
        {.size = bySizeClass(13, 20), .color = DIALOG_TEXT_COLOR, .align = TextAlign::CENTER});
    question_->setWordWrap(true);
    question_->setWidth(place.width());
    question_->setHeight(place.height());
    question_->setPosition(centredIn(panel_->uiWidth(), place.width()), timeLabel_->y() + timeLabel_->uiHeight() + GAP);
}

void VQTheVoteView::theVoteIng(const TheVoteVo& vote) {
    // A copy, because the countdown lowers its seconds.
    vote_ = vote;
    title_->setlael(LanguageUtil::getText(87));
    // The results of an earlier vote are dropped here, and endVote builds a new view when it finds
    // none.
    panel_->removeChild(std::exchange(results_, nullptr));
    timeLabel_->setVisible(true);
    question_->setVisible(true);
    question_->setText(vote.description);
    answering_->setVisible(true);
    buildOptions();
    timer_.start();
}

void VQTheVoteView::buildOptions() {
    optionRow_->removeChildren();
    toggles_.clear();
    for (int option = 0; option < std::min(vote_.size, VoteConst::MAX_OPTIONS); ++option) {
        const auto toggle = VqRadioButton::create("t_1_4", "t_1_5", {}, optionRow_.get(), 0, 0,
                                                  {this, [this, option] { choose(option); }});
        // The toggles stand scaled(65) apart; each letter is then placed scaled(18) to the left of
        // its toggle.
        toggle->setPosition(bySizeClass(40, 85) + scaled(65) * option + toggle->uiWidth(), bySizeClass(20, 60));
        // Needed for the starting state, since an unselected toggle would count as chosen.
        setChosen(*toggle, false);
        toggles_.push_back(toggle);

        const auto letter = VqLabel::create(optionLetter(option), 20, 40, optionRow_.get(), toggle->x() - scaled(18),
                                            bySizeClass(17, 65), 18, DIALOG_TEXT_COLOR);
        letter->setMouseEnabled(false);
        letter->setMouseChildren(false);
    }
}

void VQTheVoteView::choose(int option) {
    // With a single choice all toggles are cleared first, so the line below finds this option not
    // chosen and chooses it; a second tap keeps it. In other votes a tap flips only its own
    // option.
    if (vote_.voteType == VoteConst::RADI0)
        for (const auto& toggle : toggles_)
            setChosen(*toggle, false);
    setChosen(*toggles_.at(option), !isChosen(option));
}

bool VQTheVoteView::isChosen(int option) const {
    return !toggles_.at(option)->selected();
}

void VQTheVoteView::submit() {
    // On a refusal the options stay, and the user can submit again.
    if (!classroomAnswers(*this))
        return;
    // Choosing A and C gives 1 | 4 = 5. With nothing chosen the answer is 0, and it is sent all
    // the same.
    int answer = 0;
    for (int option = 0; option < std::ssize(toggles_); ++option)
        if (isChosen(option))
            answer |= 1 << option;
    sendFunc(answer);
    // Hiding the button limits a vote to one answer. The clock runs on, and when the time is up
    // stopTheVote replaces this message with its own.
    endAnswering(LanguageUtil::getText(900));
}

void VQTheVoteView::onTick() {
    // Lowered before it is shown: from 1 the label goes to 0, and only the next tick ends the
    // answering.
    if (vote_.second > 0)
        timeLabel_->setText(TimeUtils::getStringBySecond(--vote_.second));
    else
        stopTheVote();
}

// Reached from the clock, from a stop and from endVote. A repeated call just sets the same state
// again.
void VQTheVoteView::stopTheVote() {
    timer_.reset();
    timeLabel_->setText(TimeUtils::getStringBySecond(0));
    endAnswering(LanguageUtil::getText(901));
}

void VQTheVoteView::endAnswering(const QString& message) {
    // Only theVoteIng shows the options again.
    answering_->setVisible(false);
    question_->setText(message);
}

void VQTheVoteView::endVote(const std::vector<VoteAnswer>& rows, int size) {
    // Results may arrive while the clock is still running, and a later tick must not change the
    // panel under them.
    stopTheVote();
    title_->setlael(LanguageUtil::getText(92));
    timeLabel_->setVisible(false);
    question_->setVisible(false);
    // Further results for the same vote reuse the view, whose setData replaces the bars.
    if (!results_) {
        results_ = panel_->addChild(make<TheVoteEndView>(panel_->uiSize()));
        results_->setHander({this, [this] { onCloseFunc(); }});
    }
    results_->setData(rows, size);
}

void VQTheVoteView::destroy() {
    // The timer repeats without end and its ticks write to the panel's labels, so it stops before
    // the base class tears the panel down.
    timer_.stop();
    ModalToolDialog::destroy();
}

} // namespace velquo
