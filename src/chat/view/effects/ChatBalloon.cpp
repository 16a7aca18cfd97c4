/*
 * Builds a balloon with a sender's name and message and moves it down the stage. The balloon stays
 * hidden while layOut works through the text in turns; then drift moves it frame by frame to its
 * resting place, where a tween shrinks it and removes the view. The frame listener is added at the
 * end of the layout and taken off by drift, or by destroy if that comes first.
 */
#include "chat/view/effects/ChatBalloon.h"

#include "chat/richtext/RichTextArea.h"
#include "configs/layout/VqUILayoutManager.h"
#include "platform/display/Stage.h"
#include "platform/events/TurnBudget.h"
#include "platform/time/Frames.h"
#include "platform/time/Tween.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace velquo {
namespace {

constexpr const auto& layout = VqUILayoutManager::animateView;
constexpr int FONT_SIZE = 12;
constexpr int TEXT_HEIGHT = 100;
constexpr int START_SPREAD = 100;
/// Pixels a frame.
constexpr double SINKING_SPEED = 0.5;
/// How far a balloon sinks beyond the bottom of the stage.
constexpr double RESTING_DEPTH = 15;

/// The markup with its first font size fitted to the size class.
QString withScaledFont(QString markup) {
    static const QRegularExpression SIZE{R"(size='(\d{1,4})'>)"};
    const auto size = SIZE.match(markup);
    // The size counts only if its tag end is the first in the markup. In "<font
    // face='Arial'>size='12'>" the first tag end belongs to the face, so the later match is
    // message text and stays untouched.
    if (size.hasMatch() && size.capturedEnd() == markup.indexOf("'>") + 2)
        markup.replace(size.capturedStart(1), size.capturedLength(1),
                       QString::number(scaled(size.captured(1).toInt())));
    return markup;
}

} // namespace

void VQChatBalloonView::setData(BalloonColor color, const ChatVO& message) {
    const auto ground = VqImage::create(color == BalloonColor::RED ? "c_y_1_2" : "c_y_1_1", this);
    setSize(ground->uiWidth(), ground->uiHeight());

    const int nameWidth = uiWidth() - scaled(8);
    const auto name = VqLabel::create({}, 0, 0, this, 0, 0, scaled(FONT_SIZE), 0x858786, TextAlign::RIGHT);
    name->setTextWithin(message.nickName.simplified(), nameWidth);
    name->setUiWidth(nameWidth);
    // Needs the name's text to be set, for its height: the name's lower edge ends up a scaled 15
    // above the message.
    name->setY(layout.getBalloonTextXY().y() - name->textField()->textHeight() - scaled(15));

    // What the balloon has no room for can be read in the message list.
    text_ = addChild(make<RichTextEx>(VqUILayoutManager::chatView.getChatAnimatedTextWidth(), 0));
    text_->setHeight(scaled(TEXT_HEIGHT));
    text_->setDefaultTextFormat({.size = scaled(FONT_SIZE)});
    text_->setRichText(withScaledFont(message.content));
    text_->setPosition(layout.getBalloonTextXY());
}

bool VQChatBalloonView::layOutWithin(const TurnBudget& budget) const {
    // A balloon without a text has nothing left to lay out and counts as done. Lines below the
    // text's box are not waited for.
    return !text_ || text_->textField()->layOutWithin(budget, text_->height());
}

void VqChatBalloonAnimatedView::show(BalloonColor color, const ChatVO& message) {
    body_ = addChild(make<VQChatBalloonView>());
    // Must be cleared before a turn is asked for, since isLayingOut reads it together with body_.
    isLaidOut_ = false;
    body_->setData(color, message);
    // The random part runs from 0 to 99, so balloons do not all start at the same x.
    body_->moveto(layout.getBalloonMinX() + QRandomGenerator::global()->bounded(START_SPREAD), layout.getBalloonY());
    body_->setVisible(false);
    layingOut_.askForTurn();
}

void VqChatBalloonAnimatedView::layOut() {
    isLaidOut_ = body_->layOutWithin(TurnBudget{});
    if (!isLaidOut_)
        return;
    body_->setVisible(true);
    addFrameListener({this, &VqChatBalloonAnimatedView::drift});
}

void VqChatBalloonAnimatedView::destroy() {
    removeFrameListener({this, &VqChatBalloonAnimatedView::drift});
    VqSprite::destroy();
}

void VqChatBalloonAnimatedView::drift() {
    body_->moveto(body_->x() + sidewaysSpeed_, body_->y() + SINKING_SPEED);
    // The bounds are tested after the step. A balloon that starts exactly at the minimum has moved
    // 2 to the right by then, and so is not turned back at once.
    if (body_->x() >= layout.getBalloonMaxX() || body_->x() <= layout.getBalloonMinX())
        sidewaysSpeed_ = -sidewaysSpeed_;
    // On a stage 600 high, a balloon 100 high sinks until its y reaches 515. Without a stage it
    // goes straight on to the ending.
    if (stage() && body_->y() < stage()->stageHeight() - body_->uiHeight() + RESTING_DEPTH)
        return;

    // The listener has to go before the tween starts, or drift would start another one at the next
    // frame.
    removeFrameListener({this, &VqChatBalloonAnimatedView::drift});
    Tween::to(body_, 0.5s, {.scaleX = 0.1, .scaleY = 0.1},
              {.delay = 2s, .onComplete = {this, &Node::removeFromParent}});
}

} // namespace velquo
