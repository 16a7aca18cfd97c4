/*
 * Builds the message line and turns typed text or a mark's number into calls of onSubmitFunc.
 * Typed text passes through chatMarkup in onSubmit, after which startDraft resets the field; a
 * mark goes out through submitMark and leaves the draft alone. The chat type decides what a new
 * draft begins with and may switch input on or off. Whatever this code does to the text ends in
 * fitToText, which sizes the well and centres the text in it.
 */
#include "chat/view/VqChatInputView.h"

#include "app/VqViewManager.h"
#include "app/config/LanguageUtil.h"
#include "app/utils/DisplayUtils.h"
#include "app/utils/TextUtils.h"
#include "chat/model/ChatMarkup.h"
#include "chat/richtext/RichTextInput.h"
#include "configs/layout/VqUILayoutManager.h"
#include "platform/text/Markup.h"
#include "ui/VqBitmapRect.h"
#include "ui/VqButton.h"
#include "ui/VqImage.h"
#include "view/main/ClassroomTapEvent.h"
#include "view/mview/VqUserMarkView.h"

namespace velquo {
namespace {

constexpr double MULTILINE_GROWTH = 1.3;
/// Keeps the text clear of the well's round corners.
constexpr int TEXT_INSET = 4;
/// Even a text of nothing but links must fit the protocol's 65,535 bytes once it is markup.
constexpr int MAX_DRAFT_LENGTH = 1500;

// Besides blocking touches, this sets the mouseChildren flag that updataChatType reads back as the
// usable state.
void setUsable(Container& control, bool usable) {
    control.setMouseEnabled(usable);
    control.setMouseChildren(usable);
    if (usable)
        ColorUtil::recover(control);
    else
        ColorUtil::discoloration(control);
}

} // namespace

void VqChatInputView::createChildren() {
    const auto& layout = VqUILayoutManager::chatView;
    well_ = VqImage::create("c_3_1", this);
    baseHeight_ = well_->uiHeight();

    sendButton_ = VqButton::create("c_2_1", "c_2_2", {}, this, well_->uiWidth() + layout.getInputBtnGap(), 0,
                                   {this, &VqChatInputView::onSubmit});
    sendButton_->setCaption(LanguageUtil::getText(4), layout.getInputBtnFontSize(), 0xFFFFFF);

    // The text sits in the middle of the well, so the well's margins pass taps on to it.
    VqBitmapRect::create(well_->uiWidth(), baseHeight_, this, VqBitmapRect::Touches::TAKEN, 0, 0)
        ->addEventListener(PointerEvent::PRESS, this, [this] { input_->foucs(); });

    input_ = addChild(make<RichTextInput>(well_->uiWidth() - 2 * scaled(TEXT_INSET), baseHeight_));
    input_->setX(scaled(TEXT_INSET));
    input_->setMaxChars(MAX_DRAFT_LENGTH);
    input_->setDefaultTextFormat({.size = layout.getInputFontSize(), .color = 0});
    input_->addEventListener(TextInputEvent::SUBMIT, this, &VqChatInputView::onSubmit);
    input_->addEventListener(TextEvent::CHANGE, this, &VqChatInputView::fitToText);
    fitToText();

    // The mark view must exist by now, since this is the only place in the class that connects its
    // clicks.
    if (const auto mark = VqViewManager::userMark.lock())
        mark->onClickFun = {this, &VqChatInputView::submitMark};
}

void VqChatInputView::onSubmit() {
    const QString typed = UIHelper::removeReturnCode(input_->realText());
    // Blank input is ruled out before the classroom is asked. When the classroom check fails, the
    // return comes before startDraft, so the draft stays in the field.
    if (typed.isEmpty() || !classroomAnswers(*this))
        return;
    onSubmitFunc(chatType_, chatMarkup(typed, chatType_, VqUILayoutManager::chatView.getInputFontSize()));
    startDraft();
}

void VqChatInputView::submitMark(int number) {
    if (!classroomAnswers(*this))
        return;
    // Mark 3 travels as "#3#", the form that ChatMaskItemView looks for at the start of a record's
    // content.
    onSubmitFunc(ChatContentType::CHAT_TYPE_BIAO_ZHU, QString{"#%1#"}.arg(number));
}

void VqChatInputView::updataChatType(ChatContentType type) {
    using enum ChatContentType;
    // The exchange stores the new type and yields the old one, so an unchanged type leaves the
    // draft as it is. The new type must be stored before startDraft, which reads it.
    if (std::exchange(chatType_, type) == type)
        return;
    startDraft();
    // Types other than these three keep the usable state they found, which is why the lines below
    // go by mouseChildren() and not by the type.
    if (type == CHAT_TYPE_NORMAL || type == CHAT_TYPE_AT_VELQUO || type == CHAT_TYPE_BIAO_ZHU)
        setUsable(*this, type != CHAT_TYPE_BIAO_ZHU);
    // Refusing touches is not enough: a field that has the focus would go on taking keys.
    input_->textField()->setType(mouseChildren() ? TextFieldType::INPUT : TextFieldType::DYNAMIC);
    setAlpha(mouseChildren() ? 1 : 0.5);
}

void VqChatInputView::addSmiley(const SmileyVO& smiley) {
    if (!input_->isEditable() || input_->textField()->length() >= MAX_DRAFT_LENGTH)
        return;
    input_->insertRichText(smiley.iconStr);
    fitToText();
}

void VqChatInputView::delSmiley() {
    input_->removeLastSprite();
    fitToText();
}

void VqChatInputView::startDraft() {
    const bool callsAssistant = chatType_ == ChatContentType::CHAT_TYPE_AT_VELQUO;
    // The field reads its input as markup, so the plain language text has to be escaped first.
    input_->setRichText(callsAssistant ? escapeMarkup(LanguageUtil::getText(604)) : QString{});
    TextField& field = *input_->textField();
    // Puts the caret behind the preset text, so that typing continues after it.
    field.setSelection(field.length(), field.length());
    fitToText();
}

void VqChatInputView::fitToText() {
    TextField& field = *input_->textField();
    // The well grows once, at the second line: a base height of 40 becomes 52 and stays 52 for
    // three lines or more.
    well_->setUiHeight(baseHeight_ * (field.numLines() > 1 ? MULTILINE_GROWTH : 1));
    // The first line's height is the least that counts, so a smaller textHeight is still centred
    // as one full line.
    const double textHeight = std::max(field.textHeight(), field.getLineMetrics(0).height());
    // Centres the text and takes off the field's gutter. A text taller than the well would give a
    // large negative value; the bound of -1 keeps its first line in view.
    const double top = std::max(std::floor((well_->uiHeight() - textHeight) / 2) - TextField::GUTTER, -1.0);
    input_->setY(top);
    input_->setHeight(well_->uiHeight() - top);
}

} // namespace velquo
