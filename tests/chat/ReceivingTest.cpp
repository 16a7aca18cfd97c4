/*
 * Checks what becomes of incoming messages: which reach the list, how many are kept there, and how
 * balloons and magic smileys play and disappear. Most tests enter a class, deliver messages
 * through the fixture and read the list back, advancing the clock where something moves or loads.
 * Tests of gradual layout first measure an item built at once, then set the turn allowance to zero
 * and compare an item built over many frames. The parameterized test at the end runs a whole
 * conversation in two size classes and saves pictures of it.
 */
#include "ChatFixture.h"
#include "chat/events/ChatOutputEvents.h"
#include "chat/model/ChatMarkup.h"
#include "chat/model/IChatModel.h"
#include "chat/richtext/RichTextInput.h"
#include "chat/richtext/SmileyIcons.h"
#include "chat/view/chooser/VqChatEmotionSelectView.h"
#include "chat/view/effects/ChatBalloon.h"
#include "chat/view/effects/VqChatMagicAnimateView.h"
#include "chat/view/list/ChatItemViews.h"
#include "chat/view/list/VqChatOutputView.h"
#include "chat/view/toolbar/ChatToolBarView.h"
#include "platform/events/TurnBudget.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieClip.h"
#include "platform/time/Frames.h"
#include "session/meeting/MessageEvent.h"
#include "ui/VqButton.h"
#include "view/top/TopButtonView.h"

namespace velquo {
namespace {

using enum ChatContentType;

class ReceivingTest : public test::ChatFixture {
protected:
    QStringList badge() const { return textsIn(*find<VqChatMessageBtnView>()); }

    bool smileysHaveLoaded() const {
        // An icon counts as loaded once it has a child. With no icons at all the answer is true,
        // so callers need smileys on the stage already.
        return std::ranges::all_of(findAll<SmilyIconSprite>(),
                                   [](const auto& icon) { return icon->numChildren() > 0; });
    }
};

TEST_F(ReceivingTest, MessagesBehindAClosedColumnAreCountedAndTheLatestKept) {
    enterClass();
    // enterClass() leaves the column open, so this closes it.
    toggleColumn();
    QStringList contents;
    for (int number = 1; number <= 25; ++number) {
        contents << QString::number(number);
        receive(CLASSMATE, contents.last());
    }
    // The badge counts all 25 messages although the list keeps only 20, "6" to "25".
    EXPECT_TRUE(badge().contains("25"));
    EXPECT_EQ(lines(), contents.last(20));

    toggleColumn();
    // The newest entry must end within 10 units of the tool bar's top, which shows that the list
    // opens scrolled to its end.
    const QRectF newest = findAll<VqChatItemView>().back()->boundsIn(*stage);
    EXPECT_NEAR(newest.bottom(), panel().chatToolBarView()->localToGlobal({}).y(), 10);

    toggleColumn();
    receive(CLASSMATE, "26");
    // The list is searched for a text that is exactly "1", so a count that went on from 25 would
    // fail. Opening the column restarted it, and clearing restarts it again for "27".
    EXPECT_TRUE(badge().contains("1"));
    raise(ChatOutPanelEvent{ChatOutPanelEvent::CLEAR});
    receive(CLASSMATE, "27");
    EXPECT_TRUE(badge().contains("1"));
    EXPECT_EQ(lines(), QStringList{"27"});
}

TEST_F(ReceivingTest, MessagesOfOneTurnAreListedInOrderAndOnlyTheLatestAreBuilt) {
    enterClass();
    receive(CLASSMATE, "before");
    QStringList contents;
    for (int number = 1; number <= 25; ++number) {
        contents << QString::number(number);
        // Raised directly, because receive() settles after each message and would spread them over
        // several turns.
        raise(PackChatEvent{PackChatEvent::PACK_CHAT_RECEIVE,
                            {.userId = CLASSMATE, .content = contents.last(), .nickName = "Mate"}});
    }
    test::settle();
    EXPECT_EQ(lines(), contents.last(20));
    // Of the 26 messages, "before" and "1" to "5" fall out, and no view may remain for them.
    EXPECT_EQ(findAll<VqChatItemView>().size(), 20U);
}

/// The bounds of an item, and where its text and each of its smileys stand in it.
std::vector<QPointF> partsOf(const Node& item) {
    // Positions are taken relative to the item, so two items at different places in the list can
    // be compared.
    const QRectF bounds = item.localBounds();
    std::vector<QPointF> parts{bounds.topLeft(), bounds.bottomRight()};
    const auto text = test::StageDriver::findAllIn<RichTextEx>(item).at(0);
    parts.push_back(text->boundsIn(item).bottomRight());
    for (const auto& layer : text->children()) {
        for (const auto& part : layer->children())
            parts.push_back(part->localToGlobal({}) - item.localToGlobal({}));
    }
    return parts;
}

TEST_F(ReceivingTest, ALongMessageLaidOutLineByLineLooksAsOneLaidOutAtOnce) {
    enterClass();
    // Each of the 120 lines mixes a smiley, bold, a wide character and a larger font, so widths
    // and line heights vary and a wrong offset would add up.
    const QString content = QString{"发送表情：酷 <b>w</b>字 <font size='30'>大</font>\n"}.repeated(120);
    const auto chat = [&](const QString& text) {
        raise(PackChatEvent{PackChatEvent::PACK_CHAT_RECEIVE, {.userId = CLASSMATE, .content = text}});
    };
    receive(CLASSMATE, content);
    const auto atOnce = findAll<VqChatItemView>().back();
    // Read now, while the item is still in the list; the messages that follow push it out.
    const QString markup = findAllIn<RichTextEx>(*atOnce).at(0)->richText();
    const std::vector<QPointF> parts = partsOf(*atOnce);

    // Set only after the reference has been measured, since from here on the layout is spread over
    // many turns.
    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    // Later messages push it out of the list while it is being built.
    chat(content);
    QStringList contents;
    // Twenty messages fill the list, so the long one is pushed out before or while it is built.
    for (int number = 1; number <= 20; ++number) {
        contents << QString::number(number);
        chat(contents.last());
    }
    // The bound keeps a stuck layout from hanging the test; the comparison below then reports it.
    for (int frame = 0; frame < 2000 && lines() != contents; ++frame)
        advance(FRAME_PERIOD);
    EXPECT_EQ(lines(), contents);

    chat(content);
    // The last entry stays "20" until the long message takes its place at the end.
    for (int frame = 0; frame < 2000 && lines().last() == contents.last(); ++frame)
        advance(FRAME_PERIOD);
    const auto lineByLine = findAll<VqChatItemView>().back();
    EXPECT_EQ(findAllIn<RichTextEx>(*lineByLine).at(0)->richText(), markup);
    EXPECT_EQ(partsOf(*lineByLine), parts);
}

TEST_F(ReceivingTest, EachKindReachesTheListOfThoseItIsFor) {
    enterClass();
    // Five messages that must leave no entry: one from an unknown user, and a mark, a call for the
    // assistant and a magic smiley from someone else.
    receive(404, "from a stranger");
    receive(CLASSMATE, "#1#", CHAT_TYPE_BIAO_ZHU);
    receive(CLASSMATE, "help", CHAT_TYPE_AT_VELQUO);
    receive(CLASSMATE, "ms01", CHAT_TYPE_MAGIC);
    EXPECT_TRUE(lines().isEmpty());

    // The user's own mark and call for help are listed as notices, so "#10#" becomes a sentence
    // around it instead of the raw text.
    receive(SELF, "#10#", CHAT_TYPE_BIAO_ZHU);
    receive(SELF, "help", CHAT_TYPE_AT_VELQUO);
    receive(CLASSMATE, "balloon", CHAT_TYPE_BLUE_BLOONS);
    // A kind outside the known values is still listed, with its text as it came.
    receive(CLASSMATE, "unknown kind", ChatContentType{99});
    EXPECT_EQ(lines(), (QStringList{"已记录标注 #10#", "已通知课堂助手小禾，请稍候。", "balloon", "unknown kind"}));
}

TEST_F(ReceivingTest, TheFilterKeepsTheTeacherMarksAndTips) {
    enterClass();
    addUser(9, UserRoleType::TECH_SUPPORT, "Support");
    receive(CLASSMATE, "before");
    receive(TEACHER, "teacher");
    tap(Tool::ONLY_TEACHER);
    // Support is hidden by the filter like a classmate, but kept, as the last check shows.
    receive(9, "support");
    receive(SELF, "#1#", CHAT_TYPE_BIAO_ZHU);
    raise(MessageEvent{MessageEvent::SYSTEM_TIP, QString{"tip"}});
    test::settle();
    EXPECT_EQ(lines(), (QStringList{"teacher", "已记录标注 #1#", "tip"}));
    // The second tap lifts the filter, and all entries return in the order they came, including
    // those that arrived while it was on.
    tap(Tool::ONLY_TEACHER);
    EXPECT_EQ(lines(), (QStringList{"before", "teacher", "support", "已记录标注 #1#", "tip"}));
}

TEST_F(ReceivingTest, AHostileMessageCostsABoundedAmount) {
    enterClass();
    // The name holds a tag and is nearly as long as a message, so both its markup and its length
    // are tried.
    addUser(9, UserRoleType::EMBED_GUEST, "<b>" + QString{60'000, u'名'});
    for (const QString piece : {"w", "w\n", "发送表情：酷", "<font size='99'>大"}) {
        // Repeated to fill 65'535 bytes of UTF-8: "w" fits 65'535 times, while the smiley code of
        // 18 bytes fits 3640 times.
        receive(9, piece.repeated(65'535 / piece.toUtf8().size()));
        const auto item = findAll<VqChatItemView>().back();
        EXPECT_LT(item->height(), 2500);
        EXPECT_LT(item->width(), 255);
        // The name is part of the joined text, so its 60'000 characters must have been cut as
        // well. The 50 leaves room for what stands beside the message.
        EXPECT_LT(textsIn(*item).join("").size(), RichTextArea::MAX_MARKUP_TEXT + 50);
        EXPECT_LE(std::ssize(findAllIn<SmilyIconSprite>(*item)), RichTextArea::MAX_ICONS);
        // The tag has to appear as plain characters and not turn the name bold.
        EXPECT_TRUE(textsIn(*item).last().startsWith("<b>名"));
    }
}

TEST_F(ReceivingTest, AFloodOfLongLinesIsKeptWholeAndItsMemoryGivenBackOnceItEnds) {
    enterClass();
    // Launching may already have reclaimed memory, so only the increase is checked.
    const int reclaimsBefore = system.memoryReclaims;
    const QString line = QString{"😀w"}.repeated(1000);
    for (int count = 0; count < 5; ++count) {
        receive(CLASSMATE, line);
        // The pauses are too short to count as the end of the flood, so nothing is reclaimed
        // between lines.
        advance(0.2s);
    }
    EXPECT_EQ(system.memoryReclaims, reclaimsBefore);
    advance(1s);
    EXPECT_EQ(system.memoryReclaims, reclaimsBefore + 1);
    // A short message must not set off another reclaim, even after a longer pause.
    receive(CLASSMATE, "short");
    advance(2s);
    EXPECT_EQ(system.memoryReclaims, reclaimsBefore + 1);

    const std::vector<ChatVO> history = model<IChatModel>().getAllChats();
    ASSERT_EQ(history.size(), 6U);
    // Index 4 is the last of the five long lines and index 5 the short one, so the reclaim left
    // the history readable.
    EXPECT_EQ(history[4].content, line);
    EXPECT_EQ(history[4].nickName, history[5].nickName);
}

TEST_F(ReceivingTest, ABalloonDriftsDownRestsAndGoes) {
    enterClass();
    receive(CLASSMATE, "up", CHAT_TYPE_RED_BLOONS);
    // Held weakly, so that the test does not keep the balloon alive and expired() can tell when
    // the client lets go of it.
    const std::weak_ptr balloon = find<VQChatBalloonView>();
    EXPECT_EQ(textsIn(*balloon.lock()), (QStringList{"Lily", "up"}));
    // The node found at the balloon's centre must not belong to it, so taps go through to what
    // lies behind.
    EXPECT_FALSE(balloon.lock()->contains(stage->nodeAt(centreOf(*balloon.lock()))));

    for (int second = 1; second <= 31; ++second) {
        advance(1s);
        // The balloon may sway by 67 to either side, between 268 and 402.
        EXPECT_NEAR(balloon.lock()->x(), 335, 67);
    }
    // After 31 seconds it rests with its lower edge at 783. One second later it still has its full
    // size, and by the 34th second it is gone.
    EXPECT_EQ(balloon.lock()->bounds().bottom(), 768 + 15);
    advance(1s);
    EXPECT_EQ(balloon.lock()->scaleX(), 1);
    advance(2s);
    EXPECT_TRUE(balloon.expired());
    EXPECT_FALSE(find<VqChatBalloonAnimatedView>());
}

TEST_F(ReceivingTest, ABalloonOfALongTextShowsWhenItsFirstLinesAreLaidOutAsOneLaidOutAtOnce) {
    enterClass();
    // Smileys would have their places found at once.
    const QString content = QString{"<b>w</b>字 <font size='30'>大</font>\n"}.repeated(120);
    receive(CLASSMATE, content, CHAT_TYPE_RED_BLOONS);
    // The reference is measured under the normal allowance, before the next line takes it away.
    const std::vector<QPointF> parts = partsOf(*findAll<VQChatBalloonView>().back());

    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    raise(PackChatEvent{PackChatEvent::PACK_CHAT_RECEIVE,
                        {.userId = CLASSMATE, .content = content, .contentType = CHAT_TYPE_RED_BLOONS}});
    const auto lineByLine = findAll<VQChatBalloonView>().back();
    EXPECT_FALSE(isShown(*lineByLine));
    // Stops at the first frame that shows the balloon, so the comparison below catches any part
    // that would still move afterwards.
    for (int frame = 0; frame < 100 && !isShown(*lineByLine); ++frame)
        advance(FRAME_PERIOD);
    EXPECT_TRUE(isShown(*lineByLine));
    EXPECT_EQ(partsOf(*lineByLine), parts);
}

TEST_F(ReceivingTest, AMagicSmileyPlaysOnceInTheMiddle) {
    enterClass();
    receive(CLASSMATE, "ms01", CHAT_TYPE_MAGIC);
    // The animation is loaded in the background, so the view stands empty for a while.
    ASSERT_TRUE(test::waitUntil([&] { return find<VqChatMagicAnimateView>()->numChildren() > 0; }));
    const auto clip = findAllIn<MovieClip>(*find<VqChatMagicAnimateView>()).front();
    // Unpacked off the application thread before it shows, so that its first frame costs no more than the rest.
    EXPECT_TRUE(clip->movie()->isUnpacked());
    EXPECT_EQ(centreOf(*clip), QPointF(512, 384));
    // One period less than the clip has frames, which leaves it on its last frame: a clip of 10
    // frames still shows after 9 periods and is gone after the tenth.
    advance(FRAME_PERIOD * (clip->totalFrames() - 1));
    EXPECT_TRUE(isShown(*clip));
    advance(FRAME_PERIOD);
    EXPECT_FALSE(find<VqChatMagicAnimateView>());
}

TEST_F(ReceivingTest, OnlyTheCataloguesAnimationsPlayAndAMissingOneLeavesNothing) {
    // The file is removed before the client launches, so the client never sees it.
    replaceAppFile("assets/ui/magic/ms02.swf", std::nullopt);
    enterClass();
    // A name that leads out of the magic folder must be turned down at once, so there is nothing
    // to wait for here.
    receive(CLASSMATE, "../smile/gif100", CHAT_TYPE_MAGIC);
    EXPECT_FALSE(find<VqChatMagicAnimateView>());
    receive(CLASSMATE, "ms02", CHAT_TYPE_MAGIC);
    // Here the view may exist until the load has failed, so its removal is waited for.
    EXPECT_TRUE(test::waitUntil([&] { return !find<VqChatMagicAnimateView>(); }));
}

// The parameter is the size class that the client is launched with.
class ConversationTest : public ReceivingTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(SizeClasses, ConversationTest, testing::Values(1, 2));

TEST_P(ConversationTest, EveryEntryFitsTheColumnAndEverySmileyItsText) {
    enterClass({.sizeClass = GetParam()});
    const auto typed = [](const QString& text, ChatContentType type = CHAT_TYPE_NORMAL) {
        return chatMarkup(text, type, 12);
    };
    raise(MessageEvent{MessageEvent::SYSTEM_TIP, QString{"还有 5 分钟下课"}});
    receive(TEACHER, typed("请看 www.example.com 上的第二题，做完发一个发送表情：OK给我"));
    receive(SELF, "#1#", CHAT_TYPE_BIAO_ZHU);
    receive(SELF, typed("好的，我做完了发送表情：胜利"));
    receive(CLASSMATE, typed("老师辛苦了" + QString{"发送表情：玫瑰"}.repeated(5), CHAT_TYPE_RED_BLOONS),
            CHAT_TYPE_RED_BLOONS);
    receive(SELF, "发送表情：呲牙");
    // Writing nothing only taps the input, which gives it the focus that the composition below
    // needs.
    write({});
    stage->sendComposition("谢谢发送表情：爱心");
    // Icons are checked after loading, since an empty one has no real bounds to compare.
    ASSERT_TRUE(test::waitUntil([&] { return smileysHaveLoaded(); }));
    advance(2s);

    const QRectF column{panel().localToGlobal({}), panel().uiSize()};
    for (const auto& item : findAll<IChatItemView>())
        EXPECT_TRUE(column.contains(item->boundsIn(*stage)));
    // One smiley from the teacher, one in the first answer, five roses in the list and five more
    // in the balloon, one in the last message and one in the input make 14.
    EXPECT_EQ(findAll<SmilyIconSprite>().size(), 14U);
    for (const auto& text : findAll<RichTextArea>()) {
        for (const auto& icon : findAllIn<SmilyIconSprite>(*text))
            EXPECT_TRUE(text->textField()->bounds().contains(icon->boundsIn(*text)));
    }

    const QString name = QString{"chat-%1-"}.arg(GetParam());
    tap(Tool::SMILEYS);
    savePicture(name + "smileys");
    tap(findAllIn<VqRadioButton>(*panel().emotionSelectView()).back());
    savePicture(name + "magic");
    tap(Tool::CHAT_TYPE);
    savePicture(name + "types");

    tap(Tool::CHAT_TYPE);
    receive(CLASSMATE, typed(QString{"很长的一段话发送表情：玫瑰，<b>w</b>字 😀 "}.repeated(300)));
    advance(2s);
    const QRectF longest = findAll<IChatItemView>().back()->boundsIn(*stage);
    // Only the sides are compared, because an entry this long may be taller than the column.
    EXPECT_TRUE(longest.left() >= column.left() && longest.right() <= column.right());
    savePicture(name + "long");
}

} // namespace
} // namespace velquo
