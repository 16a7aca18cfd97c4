/*
 * Runs the chat against a classroom that changes rights and settings, and feeds it messages as
 * encoded payloads instead of ready-made events. Each test has to enter the classroom before it
 * looks for a view.
 */
#include "chat/richtext/RichTextArea.h"
#include "chat/view/VqChatInputView.h"
#include "chat/view/list/ChatItemViews.h"
#include "rehearsal/ChatLine.h"
#include "support/ClassroomTest.h"

namespace velquo {
namespace {

using rehearsal::ChatLine;

using ChatOverTheWire = test::ClassroomTest;

TEST_F(ChatOverTheWire, TheInputFollowsTheServersRightsAndSettings) {
    enter();
    const auto canWrite = [&] {
        // The classroom's change has to reach the client before the input is read.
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
    // The time travels as text, and 1e300 lies far beyond what a date can hold; the message must
    // still be listed.
    receive(ChatLine::ID, test::Payload{}.i32(TEACHER).i32(0).utf("T").utf("next").i32(0).utf("1e300"));
    const auto items = findAll<VqChatItemView>();
    ASSERT_EQ(items.size(), 2U);
    // The trailing ellipsis shows that the 65'535 letters were cut for display.
    EXPECT_TRUE(findAllIn<RichTextEx>(*items[0]).front()->realText().endsWith("ww…"));
    EXPECT_EQ(findAllIn<RichTextEx>(*items[1]).front()->realText(), "next");
}

} // namespace
} // namespace velquo
