/*
 * Checks a pupil's side of a vote, from the question to the results. The fixture plays the server:
 * start() sends the question and publish() the answers, while choose() and submit() tap the panel
 * and return the byte that was sent. Options travel as bits, A being 1, B 2, C 4 and D 8. Time
 * moves through advance(), so countdowns end without real waiting.
 */
#include "ToolsTest.h"
#include "tools/vote/TheVoteEndView.h"
#include "tools/vote/TheVoteView.h"
#include "ui/VqButton.h"

#include <limits>

namespace velquo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

const QString ANSWERED = "投票完成！等待公布投票结果。";
const QString TIME_UP = "时间到！等待公布投票结果。";

class Vote : public ToolScreenTest {
protected:
    void SetUp() override { enterClass(); }

    void start(int type, int size, int seconds) {
        receive({7, 4},
                Payload{}.i8(type).i8(size).i32(seconds).utf("下面哪些是水果？\nA 苹果　B 土豆　C 香蕉　D 白菜"));
    }

    // Gives the answers to users 20, 21 and so on, one row each of id, name and option bits.
    void publish(int size, const std::vector<int>& answers) {
        Payload rows = Payload{}.i8(size).i32(std::ssize(answers));
        for (int id = 20; const int answer : answers) {
            rows.i32(id).utf(concat("同学", id)).i8(answer);
            ++id;
        }
        receive({7, 6}, rows);
    }

    void choose(std::initializer_list<int> options) {
        for (const int option : options)
            tap(toggles().at(option));
    }

    QByteArray submit() {
        tap(shownText(*panel(), "提交"));
        return server.waitFor({7, 5}).payload;
    }

    std::shared_ptr<TheVoteView> panel() const { return find<TheVoteView>(); }
    std::vector<std::shared_ptr<VqRadioButton>> toggles() const { return findAllIn<VqRadioButton>(*panel()); }
    QStringList texts() const { return shownTexts(*panel()); }
};

TEST_P(Vote, MultipleChoiceIsAnsweredTimesOutAndShowsItsResults) {
    // The server answers an answer with a tally, which has another layout.
    server.on({7, 5},
              [](auto& client, auto&) { client.send(Message::command({7, 5}, Payload{}.i8(0).i32(1).i32(3))); });
    start(VoteConst::MULTIPLE, 4, 62);
    advance(1s);
    // The second tap on option 1 takes it back, which leaves A and C: 1 + 4 = 5.
    choose({0, 1, 2, 1});
    EXPECT_THAT(texts(), IsSupersetOf({QString("投票进行中"), QString("00:01:01"), QString("D")}));
    look("vote");
    EXPECT_EQ(submit(), hex("05"));

    // The clock reaches zero here, but the notice changes one second later.
    advance(61s);
    EXPECT_THAT(texts(), ElementsAre("投票进行中", "关闭", "00:00:00", ANSWERED));
    advance(1s);
    EXPECT_THAT(texts(), Contains(TIME_UP));

    publish(4, {5, 1, 0, 13});
    // The answers 5, 1, 0 and 13 stand for A+C, A, nothing and A+C+D, which makes A 3, B 0, C 2
    // and D 1.
    EXPECT_THAT(texts(), ElementsAre("投票结果", "关闭", "确定", "A", "3", "B", "0", "C", "2", "D", "1"));
    const auto bars = findAll<ResultItem>();
    const auto colourAt = [&](int bar, double height) { return pixel(bars.at(bar)->localToGlobal({1, -height})); };
    // Three of four answers must end the bar between 73 and 77 above its foot. Heights are in the
    // bar's own units, so they hold in both size classes.
    EXPECT_EQ(colourAt(0, 73), 0x83CE35U);
    EXPECT_EQ(colourAt(0, 77), 0xFFFFFFU);
    EXPECT_EQ(colourAt(2, 48), 0xFABE08U);

    // Holding the bar of C names those who chose it, users 20 and 23, until the release.
    press(bars.at(2)->localToGlobal({10, -25}));
    EXPECT_THAT(texts(), Contains("同学20\n同学23"));
    look("vote-results");
    release({1, 1});
    EXPECT_THAT(texts(), Not(Contains("同学20\n同学23")));

    tap(shownText(*panel(), "确定"));
    EXPECT_FALSE(isShown(*panel()));
}

TEST_P(Vote, SingleChoiceKeepsTheLastTap) {
    start(VoteConst::RADI0, 3, 30);
    // Unlike in multiple choice, tapping the chosen option again keeps it, so C alone is sent as
    // 4.
    choose({0, 2, 2});
    EXPECT_EQ(submit(), hex("04"));
}

TEST_P(Vote, StopResultsAndANewStartFollowOneAnother) {
    receive({7, 18});
    publish(2, {1});
    EXPECT_FALSE(panel()) << "nothing has started";

    start(VoteConst::MULTIPLE, 4, 30);
    choose({3});
    receive({7, 18});
    EXPECT_THAT(texts(), ElementsAre("投票进行中", "关闭", "00:00:00", TIME_UP));

    tap(shownText(*panel(), "关闭"));
    EXPECT_FALSE(isShown(*panel()));
    // Results bring back a panel that the user has closed, even when nobody answered.
    publish(2, {});
    EXPECT_THAT(texts(), ElementsAre("投票结果", "关闭", "确定", "A", "0", "B", "0"));

    start(VoteConst::MULTIPLE, 2, 30);
    EXPECT_FALSE(find<TheVoteEndView>());
    EXPECT_EQ(toggles().size(), 2U);
    EXPECT_EQ(submit(), hex("00"));
}

TEST_P(Vote, SizesAndTimesBeyondThePanelAreTamed) {
    // The size is capped at four options, and a negative time runs out at the first tick.
    start(VoteConst::MULTIPLE, 127, std::numeric_limits<int>::min());
    EXPECT_EQ(toggles().size(), 4U);
    advance(1s);
    EXPECT_THAT(texts(), Contains(TIME_UP));
    publish(127, {-1});
    EXPECT_EQ(findAll<ResultItem>().size(), 4U);
    publish(-3, {1});
    EXPECT_TRUE(findAll<ResultItem>().empty());
}

TEST_P(Vote, ARunningVoteEndsWithTheClass) {
    start(VoteConst::RADI0, 2, 30);
    // A weak pointer, so that the test itself does not keep the panel alive. The 40 seconds then
    // pass the vote's 30, in case a timer outlived the class.
    const std::weak_ptr<TheVoteView> shown = panel();
    logOut();
    advance(40s);
    EXPECT_TRUE(shown.expired());
}

INSTANTIATE_TEST_SUITE_P(SizeClass, Vote, testing::Values(1, 2));

} // namespace
} // namespace velquo::test
