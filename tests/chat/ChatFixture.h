#pragma once

#include "chat/view/VqChatView.h"
#include "events/packer/PackChatEvents.h"
#include "session/user/UserVO.h"
#include "support/ClientTest.h"

namespace velquo {
class ChatToolBarView;
class RichTextInput;
class VqChatEmotionSelectView;
enum class ChatTypeChoice;
} // namespace velquo

namespace velquo::test {

/// The whole client in a class with a teacher and a classmate. The test plays the server.
class ChatFixture : public ClientTest {
protected:
    static constexpr int TEACHER = 1;
    static constexpr int SELF = 5;
    static constexpr int CLASSMATE = 7;

    static constexpr int BALLOONS = 2;
    static constexpr int MAGIC = 16;
    static constexpr int CHAT = 64;

    enum class ChatRight { WITHOUT, HELD };
    /// The tool bar's buttons, from left to right.
    enum class Tool { SMILEYS, CHAT_TYPE, ONLY_TEACHER, FLOWER, LAUGH };

    /// Launches the client with everything allowed, and opens the chat column.
    void enterClass(const Launch& options = {});
    void toggleColumn();
    /// As a change of the session's setting word does.
    void applySettings(int word, ChatRight right = ChatRight::HELD);
    void addUser(int userId, UserRoleType role, const QString& nickName);
    UserVO& self() const;

    void receive(int userId, const QString& content, ChatContentType type = ChatContentType::CHAT_TYPE_NORMAL);
    /// Sends the own messages back, as the server does.
    void echo();
    const std::deque<PackChatToServerEvent>& sent() const { return *sent_; }

    using ClientTest::tap;
    void tap(Tool tool);
    void pick(ChatTypeChoice choice);
    /// Taps the smiley with this picture where it lies in the open chooser.
    void pickSmiley(const QString& iconUrl);
    void write(const QString& text);

    VqChatView& panel() const { return *find<VqChatView>(); }
    RichTextInput& input() const;
    /// The text of each entry of the list, with the smileys' codes.
    QStringList lines() const;
    /// Every text inside a node.
    static QStringList textsIn(const Node& node);

private:
    std::deque<PackChatToServerEvent>* sent_ = nullptr;
    std::size_t echoed_ = 0;
};

} // namespace velquo::test
