/*
 * Turns tool bar clicks into work for the rest of the chat, one short command for each kind of
 * click. Saving builds an address from the current meeting and starts a download; the others
 * dispatch a single event. No command keeps state, so what it needs comes from its event or the
 * meeting model.
 */
#include "chat/pad/ChatToolBarCommands.h"

#include "app/utils/TimeUtils.h"
#include "chat/events/ChatOutputEvents.h"
#include "chat/smiley/SmileyDataHelper.h"
#include "platform/base/Concat.h"
#include "platform/base/Numbers.h"
#include "platform/device/System.h"
#include "session/meeting/IMeetingModel.h"

#include <QRandomGenerator>

namespace velquo {
namespace {

// The input gets the plain chat code: "玫瑰" goes out as "发送表情：玫瑰", the same text that a catalogue
// smiley of that name has.
ChatInputPanelEvent submissionOf(const QString& smileyName) {
    return ChatInputPanelEvent{ChatInputPanelEvent::SUBMIT, ChatContentType::CHAT_TYPE_NORMAL,
                               SmileyDataHelper::smileyCode(smileyName)};
}

} // namespace

void ChatToolBarClickRostBtnCommand::execute() {
    dispatch(submissionOf("玫瑰"));
}

void ChatToolBarClickLuathBtnCommand::execute() {
    dispatch(submissionOf("呲牙"));
}

void ChatToolBarClickSearchBtnCommand::execute() {
    ChatOutPanelEvent filter{ChatOutPanelEvent::ONLY_LOOK_TEARCH};
    filter.isOnlyThearch = event().value;
    dispatch(filter);
}

void ChatToolBarClickSaveBtnCommand::execute() {
    const auto meeting = meetingModel->meetingVO();
    if (!meeting)
        return;
    // Percent-encoding keeps a character such as & in the id from starting a new parameter. The
    // random number, from 0 to below 10000, makes repeated addresses differ, so a cached log is
    // unlikely to be served.
    const QString address =
        concat(meeting->chatUrl, "?sessionName=", QString{QUrl::toPercentEncoding(meeting->meetingId)},
               "&sessionDate=", TimeUtils::getYMDTimeStr(meeting->meetingStartTime),
               "&random=", numberText(QRandomGenerator::global()->bounded(10000.0)));
    System::current().download(address, "velquo" + Utility::getCurrentTimeStr() + ".html",
                               strongly(this, &ChatToolBarClickSaveBtnCommand::onCancelled));
}

void ChatToolBarClickSaveBtnCommand::onCancelled() {
    dispatch(ChatToolBarViewEvent{ChatToolBarViewEvent::UPDATA_BTN, ChatToolBarConst::SAVEBTNID});
}

void ChatFontToolBarCommand::execute() {
    ChatInputPanelEvent request{ChatInputPanelEvent::SET_FONT};
    request.tf = event().tf;
    dispatch(request);
}

} // namespace velquo
