/*
 * Checks what a user may do in the chat for combinations of role, chat right and class settings,
 * and how the input, a draft and the open chooser react when these change. Each test starts in a
 * class with everything allowed and then narrows that, usually through applySettings(). Results
 * are read from what was sent and from the state of the views, not from the permission code
 * itself.
 */
#include "ChatFixture.h"
#include "chat/richtext/RichTextInput.h"
#include "chat/view/VqChatInputView.h"
#include "chat/view/chooser/VqChatEmotionSelectView.h"
#include "chat/view/toolbar/ChatToolBarView.h"
#include "events/packer/PackUserEvents.h"
#include "ui/VqButton.h"

namespace velquo {
namespace {

using enum UserRoleType;
using enum ChatContentType;

class PermissionsTest : public test::ChatFixture {
protected:
    void SetUp() override { enterClass(); }

    ChatContentType inputType() const { return panel().chatInputView()->chatType(); }

    /// What the user can do, found by trying.
    QString abilities() {
        QStringList found;
        const auto note = [&](const QString& ability, bool isThere) {
            if (isThere)
                found << ability;
        };
        // The record grows from row to row, so each attempt is judged against its size at the
        // start of this call.
        const std::size_t before = sent().size();
        write("x\n");
        note("write", sent().size() == before + 1);
        tap(Tool::FLOWER);
        // The size check keeps back() off an empty record and rules out a flower left from an
        // earlier row. The content check rules out the "x" just written.
        note("flower", sent().size() > before && sent().back().obj.content == "发送表情：玫瑰");
        // Magic smileys and balloons are judged by whether their buttons are enabled, without
        // sending one.
        note("magic", findAllIn<VqRadioButton>(*panel().emotionSelectView()).back()->enabled());
        note("balloon", findAllIn<VqButton>(*find<VqChatTypePopupView>()).at(1)->enabled());
        return found.join(' ');
    }
};

TEST_F(PermissionsTest, FollowTheRoleTheChatRightAndTheSettings) {
    constexpr int ALL = CHAT | MAGIC | BALLOONS;
    // The last column is the first request for the chat right after the change, or empty when none
    // is sent. For example, a member with MAGIC | BALLOONS, which is 18, lacks CHAT: nothing is
    // offered and the request says off. A teacher without the right cannot write, but keeps magic
    // smileys and balloons.
    const struct {
        UserRoleType role;
        int settings;
        ChatRight right;
        QString abilities;
        std::optional<bool> asksForRight;
    } cases[] = {
        {MEMBER, ALL, ChatRight::HELD, "write flower magic balloon", true},
        {MEMBER, CHAT | MAGIC, ChatRight::HELD, "write flower magic", true},
        {VIP_GUEST, CHAT | BALLOONS, ChatRight::HELD, "write flower balloon", true},
        {MEMBER, ALL, ChatRight::WITHOUT, "", true},
        {MEMBER, MAGIC | BALLOONS, ChatRight::HELD, "", false},
        {UserRoleType::TEACHER, CHAT, ChatRight::WITHOUT, "magic balloon", {}},
        {UserRoleType::TEACHER, CHAT, ChatRight::HELD, "write flower magic balloon", {}},
        {TECH_SUPPORT, 0, ChatRight::WITHOUT, "write flower magic balloon", {}},
        {TRIAL, ALL, ChatRight::HELD, "", {}},
        {TRIAL_ALL, ALL, ChatRight::HELD, "", {}},
        {EMBED_GUEST, ALL, ChatRight::HELD, "", {}},
        {AUDITOR, ALL, ChatRight::HELD, "", true},
        {TRIAL_MEMBER, 0, ChatRight::HELD, "", false},
    };
    auto& requests = record<PackUserToServerSynAuthEvent>(PackUserToServerSynAuthEvent::TO_SERVER_SYN_AUTH);
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        // One record serves all rows, so it is emptied before the change whose request is checked.
        requests.clear();
        // The role has to be in place before applySettings() runs the commands that work out the
        // permissions.
        self().role = row.role;
        applySettings(row.settings, row.right);
        EXPECT_EQ(abilities(), row.abilities);
        EXPECT_EQ(requests.empty() ? std::nullopt : std::optional{requests.front().isOn}, row.asksForRight);
    }
}

TEST_F(PermissionsTest, NoPickLetsAMutedMemberChat) {
    // The server's notice of a withdrawn right leaves the balloons on offer.
    self().auth = 0;
    for (const auto choice : {ChatTypeChoice::NORMAL, ChatTypeChoice::BLUE_BALLOON}) {
        // Going through the assistant first gives the input another type, so the next pick has to
        // change it for the check to pass.
        pick(ChatTypeChoice::ASSISTANT);
        EXPECT_EQ(inputType(), CHAT_TYPE_AT_VELQUO);
        pick(choice);
        EXPECT_EQ(inputType(), CHAT_TYPE_BIAO_ZHU);
    }
    write("x\n");
    tap(Tool::LAUGH);
    EXPECT_TRUE(sent().empty());
}

TEST_F(PermissionsTest, ADraftSurvivesSettingsThatKeepTheChatType) {
    write("draft");
    // Magic smileys and balloons are withdrawn but chatting stays, so the input remains of the
    // normal type and keeps its text.
    applySettings(CHAT);
    EXPECT_EQ(input().realText(), "draft");

    applySettings(0);
    // With chatting withdrawn the draft is gone, and what is typed is neither kept nor sent.
    type("more\n");
    EXPECT_EQ(input().realText(), "");
    EXPECT_TRUE(sent().empty());
}

TEST_F(PermissionsTest, MutingClosesTheChooser) {
    tap(Tool::SMILEYS);
    applySettings(0);
    EXPECT_FALSE(panel().emotionSelectView()->visible());
    // Chat is allowed again before the button is read, so a selection that merely lay dormant
    // while muted would show here.
    applySettings(CHAT);
    EXPECT_FALSE(findAllIn<VqRadioButton>(*panel().chatToolBarView()).front()->selected());
}

} // namespace
} // namespace velquo
