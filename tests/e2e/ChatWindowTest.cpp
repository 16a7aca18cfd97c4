/*
 * Sends one chat message from the real client in a window on a virtual screen and follows it to
 * the rehearsal server and back. Clicks and keys go in at fixed pixel positions, and single pixels
 * tell when the panel is open and when the bubble has appeared.
 */
#include "platform/text/Markup.h"
#include "rehearsal/ChatLine.h"
#include "rehearsal/lesson/Pad.h"
#include "support/VirtualScreen.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

namespace velquo {
namespace {

using rehearsal::ChatLine;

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
    // Does nothing on purpose: the echo then comes only from forward() below, which leaves time to
    // check that no bubble shows before it.
    lesson.server.on(ChatLine::ID, [](auto&, auto&) {});
    rehearsal::Pad pad{lesson, VELQUO_BUILD_DIR, {.environment = screen.environment()}};
    // The chat right is the last thing that a member asks for on entering.
    lesson.server.waitFor({6, 7});
    ASSERT_TRUE(screen.focusWindow("Velquo"));

    screen.click(CHAT_BUTTON);
    ASSERT_TRUE(
        test::waitUntil([&] { return pixel(SEND_BUTTON) == SKY && pixel(SEND_BUTTON + QPoint{50, 0}) == WHITE; }));
    screen.click(INPUT);
    screen.type("hi");
    screen.pressKey("Return");

    const rehearsal::Message message = lesson.server.waitFor(ChatLine::ID);
    const ChatLine line = ChatLine::read(message);
    EXPECT_EQ(message.forward, rehearsal::Message::ROOM);
    EXPECT_EQ(line.userId, rehearsal::STUDENT);
    EXPECT_EQ(readMarkup(line.content).text(), "hi");
    // Still the panel's background, so the later change of this pixel can only follow the echo.
    EXPECT_EQ(pixel(NEWEST_OWN_BUBBLE), WHITE);
    lesson.server.forward(message);
    EXPECT_TRUE(test::waitUntil([&] { return pixel(NEWEST_OWN_BUBBLE) != WHITE; }));
}

} // namespace
} // namespace velquo
