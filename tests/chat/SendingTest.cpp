/*
 * Plays a member's part in the chat panel with keys, taps, the input method and raised events, and
 * checks what goes out and what the panel then shows. A message travels in two stages: sending
 * puts it in sent(), and echo() hands it back, after which it turns up in lines(). Time moves on
 * through advance(), and the fixture enters the class before each of its tests. The first test
 * needs no panel and compares generated markup character by character.
 */
#include "ChatFixture.h"
#include "chat/events/ChatToolBarViewEvent.h"
#include "chat/model/ChatMarkup.h"
#include "chat/model/IChatModel.h"
#include "chat/richtext/RichTextInput.h"
#include "chat/smiley/SmileyDataHelper.h"
#include "chat/view/VqChatInputView.h"
#include "chat/view/chooser/EmotionPanels.h"
#include "chat/view/chooser/VqChatEmotionSelectView.h"
#include "chat/view/toolbar/ChatTypeViews.h"
#include "session/meeting/IMeetingModel.h"
#include "ui/VqButton.h"
#include "view/mview/VqUserMarkView.h"

#include <gmock/gmock.h>

namespace velquo {
namespace {

using enum ChatContentType;

// Stops before the closing bracket, so that each expectation can add its own colour and size.
const QString FONT = "<font face='Microsoft YaHei,微软雅黑,tahoma,Arial,SimSun' ";

TEST(ChatMarkup, IsWhatOtherClientsExpect) {
    // The 24 that chatMarkup() gets below turns up only in links; in these cases other text stays
    // at 12.
    const auto plain = [](const QString& text) { return FONT + "color='#0' size='12'>" + text + "</font>"; };
    const auto link = [](const QString& target, const QString& text) {
        return FONT + "color='#0066ff' size='24'><u><a target='_blank' href='" + target + "'>" + text +
               "</a></u></font>";
    };
    const std::pair<QString, QString> cases[] = {
        {"a www.x.com a", plain("a ") + link("http://www.x.com", "www.x.com") + plain(" a")},
        {"ftp://a.b/?c&d", link("ftp://a.b/?c&amp;d", "ftp://a.b/?c&amp;d")},
        {"WWW.X.COM", link("WWW.X.COM", "WWW.X.COM")},
        {"<b>size & face", plain("&lt;b&gt;size &amp; face")},
    };
    for (const auto& [typed, markup] : cases)
        EXPECT_EQ(chatMarkup(typed, CHAT_TYPE_NORMAL, 24), markup);
    // Colours carry no padding zeros: five digits here, and a single one in the #0 above.
    EXPECT_EQ(chatMarkup("up", CHAT_TYPE_BLUE_BLOONS, 24), FONT + "color='#3d7ec' size='12'>up</font>");
}

class SendingTest : public test::ChatFixture {
protected:
    void SetUp() override { enterClass(); }

    VqChatEmotionSelectView& chooser() const { return *panel().emotionSelectView(); }
    // Counts on the smiley toggle being the first radio button that the search finds in the panel.
    std::shared_ptr<VqRadioButton> smileyToggle() const { return findAllIn<VqRadioButton>(panel()).front(); }
};

TEST_F(SendingTest, AMessageShowsAsTypedOnceItsEchoArrives) {
    // The first line break meets an empty input and sends nothing; the last one sends the text, so
    // one message goes out.
    write("\n<b>a www.x.com b\n");
    ASSERT_EQ(sent().size(), 1U);
    EXPECT_EQ(sent()[0].obj.nickName, "小禾");
    EXPECT_EQ(sent()[0].obj.timeStamp, Clock::now().toMSecsSinceEpoch());
    EXPECT_EQ(input().realText(), "");
    EXPECT_TRUE(lines().isEmpty());

    echo();
    advance(2s);
    EXPECT_EQ(lines(), QStringList{"<b>a www.x.com b"});
    EXPECT_EQ(model<IChatModel>().getChatsByUserId(SELF).size(), 2U);
    const auto field = findAllIn<RichTextEx>(panel()).back()->textField();
    tap(field->localToGlobal(field->getCharBoundaries(8)->center()));
    EXPECT_EQ(system.browsed, QStringList{"http://www.x.com"});
}

TEST_F(SendingTest, ChineseComesThroughTheInputMethodAndLeavesByTheSendButton) {
    write({});
    // Neither Enter during an open composition nor the commit that ends it may send; only the
    // button does.
    stage->sendComposition({}, "ni hao", 6);
    pressKey(KeyEvent::ENTER);
    stage->sendComposition("你好");
    EXPECT_TRUE(sent().empty());
    tap(findAllIn<VqButton>(*panel().chatInputView()).front());
    echo();
    EXPECT_EQ(lines(), QStringList{"你好"});
}

TEST_F(SendingTest, TheQuickButtonsLeaveTheDraftAlone) {
    write("draft");
    tap(Tool::FLOWER);
    tap(Tool::LAUGH);
    ASSERT_EQ(sent().size(), 2U);
    EXPECT_EQ(sent()[0].obj.content, "发送表情：玫瑰");
    EXPECT_EQ(sent()[1].obj.content, "发送表情：呲牙");
    EXPECT_EQ(input().realText(), "draft");
}

TEST_F(SendingTest, TheLongestDraftFitsAMessage) {
    write({});
    stage->sendComposition(QString{"www.a.b&"}.repeated(2000));
    type("\n");
    // The limit counts the UTF-8 bytes that are sent, not the characters typed: markup lengthens
    // every ampersand and writes an address twice, as target and as text.
    EXPECT_LT(sent().at(0).obj.content.toUtf8().size(), 65'536);
}

TEST_F(SendingTest, TheChooserPagesInsertsAtTheCaretAndDeletes) {
    write("ab");
    // Puts the caret between a and b, where the smiley has to go in.
    pressKey(KeyEvent::LEFT);
    tap(Tool::SMILEYS);
    const QPointF onFirstSmiley = centreOf(*find<VqChatEmotionItemView>());
    for (int turn = 0; turn < 2; ++turn) {
        // Each drag ends where the first smiley was, so a swipe mistaken for a tap would insert
        // one and change the text checked below.
        drag(onFirstSmiley + QPointF{480, 0}, onFirstSmiley);
        advance(1s);
    }
    EXPECT_EQ(input().realText(), "ab");
    pickSmiley("gif233");
    type("c");
    // The caret ends up behind the new smiley, so the c follows it. realText() spells the smiley
    // out in words.
    EXPECT_EQ(input().realText(), "a发送表情：男生cb");
    EXPECT_FALSE(chooser().visible());
    EXPECT_FALSE(smileyToggle()->selected());

    tap(Tool::SMILEYS);
    tap(findAllIn<VqButton>(*find<VqChatSimlePanelView>()).back());
    EXPECT_EQ(input().textField()->text(), "acb");
    EXPECT_FALSE(chooser().visible());
}

TEST_F(SendingTest, PopUpsCloseOnASecondTapAndOnATapElsewhere) {
    const std::pair<Tool, Node*> popups[] = {{Tool::SMILEYS, &chooser()},
                                             {Tool::CHAT_TYPE, find<VqChatTypePopupView>().get()}};
    for (const auto& [tool, popup] : popups) {
        tap(tool);
        EXPECT_TRUE(popup->visible());
        tap(tool);
        EXPECT_FALSE(popup->visible());
        // Opened once more, so that the tap elsewhere has something to close.
        tap(tool);
        EXPECT_TRUE(popup->visible());
        tap(QPointF{900, 200});
        EXPECT_FALSE(popup->visible());
    }
    // The chooser was last closed from outside its own button, and the toggle has to go out all
    // the same.
    EXPECT_FALSE(smileyToggle()->selected());
}

TEST_F(SendingTest, AMagicPickSendsItsCodeAndThenItsAnimation) {
    tap(Tool::SMILEYS);
    tap(findAllIn<VqRadioButton>(chooser()).back());
    pickSmiley("ms02");
    // One pick makes two messages in a fixed order: the words as a normal message, then the bare
    // code under the magic type.
    ASSERT_EQ(sent().size(), 2U);
    EXPECT_EQ(std::pair(sent()[0].obj.contentType, sent()[0].obj.content),
              std::pair(CHAT_TYPE_NORMAL, QString{"发送魔法表情：Keep going"}));
    EXPECT_EQ(std::pair(sent()[1].obj.contentType, sent()[1].obj.content), std::pair(CHAT_TYPE_MAGIC, QString{"ms02"}));
    EXPECT_EQ(input().realText(), "");
}

TEST_F(SendingTest, ThePickedTypeGoesWithEachMessage) {
    pick(ChatTypeChoice::RED_BALLOON);
    write("up\n");
    pick(ChatTypeChoice::ASSISTANT);
    // Picking this type puts the mention into the input, and it is there again after the send.
    EXPECT_EQ(input().realText(), "@小禾 ");
    write("help\n");
    EXPECT_EQ(input().realText(), "@小禾 ");
    ASSERT_EQ(sent().size(), 2U);
    EXPECT_EQ(sent()[0].obj.contentType, CHAT_TYPE_RED_BLOONS);
    EXPECT_EQ(sent()[1].obj.contentType, CHAT_TYPE_AT_VELQUO);
}

TEST_F(SendingTest, TheMarkButtonSendsEvenWhileMuted) {
    applySettings(0);
    find<VqUserMarkView>()->onClickFun(10);
    echo();
    // Only the bare mark is sent; the words around it appear when its echo is shown.
    EXPECT_EQ(sent().at(0).obj.content, "#10#");
    EXPECT_EQ(lines(), QStringList{"已记录标注 #10#"});
}

TEST_F(SendingTest, TheChatLogIsOfferedForDownload) {
    MeetingVO& meeting = *model<IMeetingModel>().meetingVO();
    meeting.chatUrl = "http://127.0.0.1/log";
    meeting.meetingStartTime = QString::number(QDateTime{{2026, 3, 7}, {9, 0}}.toMSecsSinceEpoch());
    const auto& resets = record<ChatToolBarViewEvent>(ChatToolBarViewEvent::UPDATA_BTN);
    raise(ChatToolBarViewEvent{ChatToolBarViewEvent::CLICK_SAVE});
    // The random value differs from run to run, so the comparison ends just before it.
    EXPECT_THAT(system.lastDownload.address.toStdString(),
                testing::StartsWith("http://127.0.0.1/log?sessionName=77&sessionDate=20260307&random="));
    // The callback is moved out before it runs, so it may change lastDownload without destroying
    // itself.
    std::exchange(system.lastDownload.cancel, {})();
    EXPECT_EQ(resets.at(0).btnId, ChatToolBarConst::SAVEBTNID);
}

TEST_F(SendingTest, TheNextLoginStartsAfresh) {
    write("hi\n");
    echo();
    // A weak pointer, because a shared one would itself keep the old panel alive.
    const std::weak_ptr oldPanel = find<VqChatView>();
    logOut();
    EXPECT_TRUE(oldPanel.expired());
    logInAgain();
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_TRUE(model<IChatModel>().getAllChats().empty());
    // The same helper serves both logins, so these counts would grow if the second one added its
    // entries again.
    EXPECT_EQ(SmileyDataHelper::getInstance().smileyConfig().size(), 133U);
    EXPECT_EQ(SmileyDataHelper::getInstance().magicSmileyConfig().size(), 27U);
}

} // namespace
} // namespace velquo
