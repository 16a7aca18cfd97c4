#include "chat/richtext/RichTextArea.h"
#include "chat/view/VqChatInputView.h"
#include "chat/view/list/ChatItemViews.h"
#include "platform/text/Markup.h"
#include "rehearsal/ChatLine.h"
#include "rehearsal/lesson/Pad.h"
#include "support/ClassroomTest.h"
#include "support/VirtualScreen.h"

namespace velquo {
namespace {

using rehearsal::ChatLine;

using ChatOverTheWire = test::ClassroomTest;

TEST_F(ChatOverTheWire, TheInputFollowsTheServersRightsAndSettings) {
    enter();
    const auto canWrite = [&] {
        sync();
        return find<VqChatInputView>()->chatType() == ChatContentType::CHAT_TYPE_NORMAL;
    };
    EXPECT_TRUE(canWrite());
    classroom.setRight(SELF, UserAuthType::CHITCHAT, false);
    EXPECT_FALSE(canWrite());
    classroom.changeSetting(GlobalSettingConst::CAN_CHAT, false);
    EXPECT_FALSE(canWrite());
    // The client asks for its right again.
    classroom.changeSetting(GlobalSettingConst::CAN_CHAT, true);
    EXPECT_TRUE(canWrite());
}

TEST_F(ChatOverTheWire, TheLargestMessageAndABrokenTimeAreShown) {
    enter();
    receive(ChatLine::ID, ChatLine{TEACHER, "T", QString{65'535, u'w'}}.payload());
    receive(ChatLine::ID, test::Payload{}.i32(TEACHER).i32(0).utf("T").utf("next").i32(0).utf("1e300"));
    const auto items = findAll<VqChatItemView>();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_TRUE(findAllIn<RichTextEx>(*items[0]).front()->realText().endsWith("ww…"));
    EXPECT_EQ(findAllIn<RichTextEx>(*items[1]).front()->realText(), "next");
}

TEST(ChatInARealWindow, ATypedMessageIsSentAndShowsOnItsEcho) {
    constexpr QPoint CHAT_BUTTON{894, 32};
    constexpr QPoint INPUT{860, 743};
    constexpr QPoint SEND_BUTTON{965, 743};
    constexpr QPoint NEWEST_OWN_BUBBLE{940, 630};
    constexpr QRgb SKY = 0xFF2ABBE4;
    constexpr QRgb WHITE = 0xFFFFFFFF;

    test::VirtualScreen screen;
    const auto pixel = [&](QPoint point) { return screen.screenshot().pixel(point); };
    rehearsal::Lesson lesson;
    lesson.server.on(ChatLine::ID, [](auto&, auto&) {});
    rehearsal::Pad pad{lesson, VELQUO_BUILD_DIR, {.environment = screen.environment()}};
    // The chat right is the last thing that a member asks for on entering.
    lesson.server.waitFor({6, 7});
    ASSERT_TRUE(screen.focusWindow("Velquo"));

    screen.click(CHAT_BUTTON);
    ASSERT_TRUE(test::waitUntil([&] { return pixel(SEND_BUTTON) == SKY && pixel(SEND_BUTTON + QPoint{50, 0}) == WHITE; }));
    screen.click(INPUT);
    screen.type("hi");
    screen.pressKey("Return");

    const rehearsal::Message message = lesson.server.waitFor(ChatLine::ID);
    const ChatLine line = ChatLine::read(message);
    EXPECT_EQ(message.forward, rehearsal::Message::ROOM);
    EXPECT_EQ(line.userId, rehearsal::STUDENT);
    EXPECT_EQ(readMarkup(line.content).text(), "hi");
    EXPECT_EQ(pixel(NEWEST_OWN_BUBBLE), WHITE);
    lesson.server.forward(message);
    EXPECT_TRUE(test::waitUntil([&] { return pixel(NEWEST_OWN_BUBBLE) != WHITE; }));
}

} // namespace
} // namespace velquo
