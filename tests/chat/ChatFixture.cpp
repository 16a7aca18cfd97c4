/*
 * Drives the client through its views and lets a test act as the rest of the class: incoming
 * messages are raised as events, taps and typing go through the stage, and outgoing messages are
 * recorded. enterClass() must come first, because it launches the client and sets the pointer that
 * sent() dereferences. Views are looked up at each call and none is kept.
 */
#include "ChatFixture.h"

#include "chat/commands/ChatSettingCommands.h"
#include "chat/richtext/RichTextInput.h"
#include "chat/view/chooser/EmotionPanels.h"
#include "chat/view/list/VqChatOutputView.h"
#include "chat/view/toolbar/ChatToolBarView.h"
#include "session/setting/ISettingModel.h"
#include "session/user/IUserModel.h"
#include "ui/VqBoxes.h"
#include "ui/VqButton.h"
#include "view/top/TopButtonView.h"

namespace velquo::test {

void ChatFixture::enterClass(const Launch& options) {
    launch(options);
    sent_ = &record<PackChatToServerEvent>(PackChatToServerEvent::TO_SERVER_SEND_CHAT);
    model<IUserModel>().addUser(model<IUserModel>().userself());
    addUser(TEACHER, UserRoleType::TEACHER, "王老师");
    addUser(CLASSMATE, UserRoleType::MEMBER, "Lily");
    applySettings(CHAT | MAGIC | BALLOONS);
    toggleColumn();
}

void ChatFixture::toggleColumn() {
    tap(find<VqChatMessageBtnView>());
    advance(1s);
}

void ChatFixture::applySettings(int word, ChatRight right) {
    // The right replaces the whole auth value, so any other right the user held is dropped. Right
    // and settings are both stored before the three commands run.
    self().auth = right == ChatRight::HELD ? codeOf(UserAuthType::CHITCHAT) : 0;
    model<ISettingModel>().updateGlobalSetting(word);
    runCommand<SettingCanChatCommand>();
    runCommand<SettingMagicSmileyCommand>();
    runCommand<SettingBalloonCommand>();
}

void ChatFixture::addUser(int userId, UserRoleType role, const QString& nickName) {
    UserVO user;
    user.userId = userId;
    user.role = role;
    user.nickName = nickName;
    model<IUserModel>().addUser(user);
}

UserVO& ChatFixture::self() const {
    // A reference into the model's own user, so tests change the session's state by writing to it.
    return *model<IUserModel>().userself()->uservo();
}

void ChatFixture::receive(int userId, const QString& content, ChatContentType type) {
    // An id that was never added, such as 404, still delivers its message, under the name
    // "Stranger".
    const auto sender = model<IUserModel>().getUser(userId);
    raise(PackChatEvent{PackChatEvent::PACK_CHAT_RECEIVE,
                        {.userId = userId,
                         .timeStamp = static_cast<double>(Clock::now().toMSecsSinceEpoch()),
                         .content = content,
                         .contentType = type,
                         .nickName = sender ? sender->uservo()->nickName : "Stranger"}});
    settle();
}

void ChatFixture::echo() {
    // The index outlives the call, so each message is echoed once: after two echoed messages and a
    // third sent, the next call delivers only the third.
    for (; echoed_ < sent().size(); ++echoed_)
        receive(SELF, sent()[echoed_].obj.content, sent()[echoed_].obj.contentType);
}

void ChatFixture::tap(Tool tool) {
    // The enum's values are child positions in the first box, so FLOWER taps child 3; their order
    // must match the tool bar.
    tap(findAllIn<VqHBox>(*panel().chatToolBarView()).front()->getChildAt(static_cast<int>(tool)));
}

void ChatFixture::pick(ChatTypeChoice choice) {
    tap(Tool::CHAT_TYPE);
    tap(findAllIn<VqButton>(*find<VqChatTypePopupView>()).at(static_cast<std::size_t>(choice)));
}

void ChatFixture::pickSmiley(const QString& iconUrl) {
    for (const auto& item : findAll<VqChatEmotionItemView>()) {
        // A picture that the chooser lacks taps nothing and reports no failure.
        if (item->smiley().iconUrl == iconUrl)
            tap(item);
    }
}

void ChatFixture::write(const QString& text) {
    // The tap gives the input the focus that typing needs. A line break in the text submits it.
    tap(shared(&input()));
    type(text);
}

RichTextInput& ChatFixture::input() const {
    return *find<RichTextInput>();
}

QStringList ChatFixture::lines() const {
    QStringList texts;
    for (const auto& text : findAllIn<RichTextEx>(*panel().chatOutView()))
        texts << text->realText();
    return texts;
}

QStringList ChatFixture::textsIn(const Node& node) {
    QStringList texts;
    for (const auto& field : findAllIn<TextField>(node))
        texts << field->text();
    return texts;
}

} // namespace velquo::test
