/*
 * Sorts a server notice by its type and raises the result as an event or runs a command. The
 * version goes out as it came, the warnings become chat lines from the language texts, and types
 * without a case are dropped. The two endings go through virtual methods, so a subclass can change
 * what ends the session without repeating the sorting.
 */
#include "session/meeting/NoticeCommands.h"

#include "app/config/LanguageUtil.h"
#include "app/log/Logger.h"
#include "platform/net/Address.h"
#include "session/ending/SessionEndCommands.h"
#include "session/meeting/IMeetingModel.h"
#include "session/user/IUserModel.h"

namespace velquo {

void ReMessageNotifyCommand::execute() {
    const ServerNotice& notice = event().obj;
    const UserRoleType role = userModel->userself()->uservo()->role;
    Logger::log_fc("消息", concat("message:", notice.type));

    switch (notice.type) {
    case MessageType::MSG_SERVER_VERSION:
        Logger::log("服务器端版本:" + Logger::quote(notice.msg));
        sendMsgEvent(MessageEvent::SERVER_VERSION, notice.msg);
        break;
    case MessageType::MSG_CLASS_END:
        showTip(role == UserRoleType::TRIAL ? LanguageUtil::getText(90810) : LanguageUtil::getText(90811));
        break;
    case MessageType::MSG_REMAIN_5M:
        // The teacher's text is shown as it is; the other roles get a text that may carry a link
        // to the review page.
        showTip(role == UserRoleType::TEACHER ? LanguageUtil::getText(908121)
                                              : getRemain5Msg(LanguageUtil::getText(90812)));
        break;
    case MessageType::MSG_CLASS_TRAIL_END: endTrial(); break;
    case MessageType::MSG_CLASS_CLOSE_5M: showTip(LanguageUtil::getText(90815)); break;
    case MessageType::MSG_CLASS_CLOSE:
        closeSession();
        showTip(LanguageUtil::getText(90814));
        break;
    default: break;
    }
}

void ReMessageNotifyCommand::endTrial() {
    run<MeetingTrailOut>();
}

void ReMessageNotifyCommand::closeSession() {
    run<MeetingIsClosed>();
}

QString ReMessageNotifyCommand::getRemain5Msg(QString text) const {
    const QString label = LanguageUtil::getText(908120);
    const QString& page = meetingModel->meetingVO()->msg_review;
    // An empty label needs its own test below, because indexOf() finds an empty string at position
    // 0.
    const qsizetype position = text.indexOf(label);
    if (label.isEmpty() || position < 0 || !webAddress(page))
        return text;

    // The address stands in single quotes, which toHtmlEscaped() leaves alone. Unless they are
    // replaced as well, an address such as `a'b` would end the attribute after `a`.
    const QString target = page.toHtmlEscaped().replace(u'\'', "&#39;");
    return text.replace(position, label.size(),
                        concat("<b><u><a target='_blank' href='", target, "'>", label, "</a></u></b>"));
}

void ReMessageNotifyCommand::showTip(const QString& text) {
    Logger::log_fc("消息", "msg:" + Logger::quote(text));
    if (!text.isEmpty())
        sendMsgEvent(MessageEvent::SYSTEM_TIP, text);
}

void ReMessageNotifyCommand::sendMsgEvent(EventType type, const QString& msg) {
    dispatch(MessageEvent{type, msg, event().obj.timestamp});
}

} // namespace velquo
