/*
 * Checks that the chat history returns messages unchanged while it packs long ones in later turns
 * of the event loop, and that packing frees most of their memory. The turn allowance is set to
 * zero, so the tests decide the pace by calling processEvents() themselves. The messages are built
 * with a known value in each field, which lets the comparison notice a lost or swapped one.
 */
#include "chat/model/ChatModel.h"
#include "platform/events/TurnBudget.h"
#include "support/Heap.h"

#include <QAbstractEventDispatcher>

#include <gtest/gtest.h>

#include <random>

namespace velquo {
namespace {

using enum ChatContentType;

/// The largest line of emoji that a classmate can send, each time in a buffer of its own as the socket decodes it.
QString longestEmojiLine() {
    // Five emoji of 4 bytes repeated 3270 times are 65'400 bytes of UTF-8, and the tags add 23. In
    // memory the line takes 32'723 UTF-16 units, about 65 kB.
    return QString::fromUtf8(("<font size='12'>" + QString{"😀🐶🍎🚀🌈"}.repeated(3270) + "</font>").toUtf8());
}

QString randomText(int length) {
    // The seed is fixed, so a failure can be repeated. The range ends just below the surrogates,
    // so each unit is a character of its own, and the text has little repetition for packing to
    // use.
    std::mt19937 random{7};
    std::uniform_int_distribution<int> unit{0x20, 0xD7FF};
    QString text;
    for (int index = 0; index < length; ++index)
        text.append(QChar{unit(random)});
    return text;
}

ChatVO message(int userId, const QString& content) {
    ChatVO message;
    message.roldId = UserRoleType::MEMBER;
    message.isMyself = userId == 5;
    message.sex = 2;
    message.timeStamp = 1'798'519'689'346.0 + userId;
    message.content = content;
    message.contentType = CHAT_TYPE_BLUE_BLOONS;
    message.userId = userId;
    message.toUserId = 3;
    message.nickName = "小禾";
    message.dataStr = "spare";
    return message;
}

void expectSame(const ChatVO& read, const ChatVO& added) {
    EXPECT_EQ(read.roldId, added.roldId);
    EXPECT_EQ(read.isMyself, added.isMyself);
    EXPECT_EQ(read.sex, added.sex);
    EXPECT_EQ(read.timeStamp, added.timeStamp);
    EXPECT_EQ(read.content, added.content);
    // Qt's == treats a null string and an empty one as equal, so only this line tells message(5,
    // {}) from message(7, "").
    EXPECT_EQ(read.content.isNull(), added.content.isNull());
    EXPECT_EQ(read.contentType, added.contentType);
    EXPECT_EQ(read.userId, added.userId);
    EXPECT_EQ(read.toUserId, added.toUserId);
    EXPECT_EQ(read.nickName, added.nickName);
    EXPECT_EQ(read.dataStr, added.dataStr);
}

void expectAllSame(const ChatModel& history, const std::vector<ChatVO>& added) {
    const std::vector<ChatVO> all = history.getAllChats();
    // Stops here on a difference in size, since the loop below would index past the end of the
    // shorter list.
    ASSERT_EQ(all.size(), added.size());
    for (std::size_t index = 0; index < all.size(); ++index)
        expectSame(all[index], added[index]);
}

TEST(ChatHistory, GivesBackEveryMessageAsItCameInOrderWhilePackingAndAfter) {
    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    // Half a surrogate pair does not survive a conversion to UTF-8, so packing that went through
    // one would change this text.
    const QString loneSurrogate = QString{"a"}.repeated(2000) + QChar{0xD83D} + QString{"b"}.repeated(2000);
    const std::vector<ChatVO> added{
        message(5, {}),
        message(7, ""),
        message(5, "hi 发送表情：酷"),
        message(7, longestEmojiLine()),
        message(5, randomText(30'000)),
        message(7, loneSurrogate),
        message(5, QString{"<font size='99'>大</font>"}.repeated(2000)),
    };
    ChatModel history;
    for (const ChatVO& each : added)
        history.addChatData(each);
    // One long message is packed in each turn.
    for (int turn = 0; turn < 5; ++turn) {
        // Compared before the turn runs, so the first pass sees the history as it was before the
        // event loop did anything.
        expectAllSame(history, added);
        QAbstractEventDispatcher::instance()->processEvents({});
    }

    const std::vector<ChatVO> classmate = history.getChatsByUserId(7);
    ASSERT_EQ(classmate.size(), 3U);
    expectSame(classmate[1], added[3]);
    expectSame(classmate[2], added[5]);
    EXPECT_TRUE(history.getChatsByUserId(404).empty());

    history.clear();
    EXPECT_TRUE(history.getAllChats().empty());
}

TEST(ChatHistory, AFloodOfTheLongestLinesLeavesLittleBehind) {
    constexpr int LINES = 200;
    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    ChatModel history;
    // Measured before the first line. Each line is built as a temporary, so what remains
    // afterwards is what the history holds.
    const std::size_t before = test::heapInUse();
    for (int count = 0; count < LINES; ++count)
        history.addChatData(message(7, longestEmojiLine()));
    for (int turn = 0; turn < LINES; ++turn)
        QAbstractEventDispatcher::instance()->processEvents({});
    // As they came, the lines would take 13 MB.
    EXPECT_LT(test::heapInUse() - before, 1'000'000U);
    // Little memory alone would also fit a history that dropped its lines, so the last one is read
    // back whole.
    EXPECT_EQ(history.getAllChats().back().content, longestEmojiLine());
}

} // namespace
} // namespace velquo
