/*
 * Checks the displays that run for a while and then clear up after themselves: the countdown, the
 * roll call and the hand timer. Messages built by `countDown` and `rollCall` start the first two,
 * while the timer is put on the stage directly. `advance` then moves the clock to chosen moments,
 * where the tests read frames, positions and texts. Weak pointers show whether a finished display
 * has really been let go.
 */
#include "ToolsTest.h"
#include "kxlibrary/managers/DomainClass.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieClip.h"
#include "service/constants/ToolConstants.h"
#include "tools/countdown/CountIngView.h"
#include "tools/hands/VqHandRiseView.h"
#include "tools/rollcall/IRollCallModel.h"
#include "tools/rollcall/RandomSp.h"
#include "view/mview/VqUserHeadIconView.h"

namespace velquo::test {
namespace {

using testing::ElementsAre;
using enum SystemConst;

class Shows : public ToolScreenTest {
protected:
    void SetUp() override {
        classroom.join({.id = 20, .nickName = "安安"});
        classroom.join({.id = 21, .nickName = "贝贝"});
        enterClass();
    }

    void countDown(int second, SystemConst status = COUNTDOWN_START) {
        receive({7, 3}, Payload{}.i32(second).i32(600).i8(2).i8(codeOf(status)));
    }

    /// As in "02:05 red".
    QString digits() const {
        QString text;
        bool isRed = false;
        const auto pairs = findAll<CountTimeFenMc>();
        for (const auto& pair : pairs) {
            // Hidden pairs are left out, so the text holds only what a viewer would see.
            if (!isShown(*pair))
                continue;
            const auto clips = findAllIn<MovieClip>(*pair);
            // The first frame of a clip stands for 0, so a pair on frames 3 and 6 reads "25".
            text += concat(text.isEmpty() ? "" : ":", clips.at(0)->currentFrame() - 1, clips.at(1)->currentFrame() - 1);
            // The last pair in the tree is the red one. The flag is set anew for each shown pair,
            // so the last of them decides.
            isRed = pair == pairs.back();
        }
        return isRed ? text + " red" : text;
    }

    bool bombRuns() const { return findAllIn<MovieClip>(*find<CountIngView>()).front()->isPlaying(); }

    void rollCall(bool replaces, const std::vector<int>& ids) {
        // The number of ids goes ahead of the ids themselves.
        Payload draw = Payload{}.i8(1).flag(replaces).i32(std::ssize(ids));
        for (const int id : ids)
            draw.i32(id);
        receive({7, 7}, draw);
    }
};

TEST_P(Shows, CountdownShowsWhatItIsTold) {
    countDown(30, COUNTDOWN_PAUSE);
    EXPECT_EQ(digits(), "");
    countDown(599);
    EXPECT_EQ(digits(), "09:59");
    EXPECT_EQ(find<CountIngView>()->position(), QPointF(180, 64) * scale());
    // Whole hours are dropped: 3725 seconds leave 125, which is 02:05. The digits are the same
    // five seconds later, because the view waits for the next message and does not count by
    // itself.
    countDown(3600 + 125);
    advance(5s);
    EXPECT_EQ(digits(), "02:05 red");
    look("countdown");

    countDown(11);
    EXPECT_EQ(digits(), "00:11");
    EXPECT_FALSE(bombRuns());
    // Ten seconds is the limit: at 11 the digits are plain and the bomb stands still, at 10 both
    // change.
    countDown(10);
    EXPECT_EQ(digits(), "00:10 red");
    EXPECT_TRUE(bombRuns());
    // The 7 that comes with a pause is not shown; the digits stay at 10.
    countDown(7, COUNTDOWN_PAUSE);
    EXPECT_EQ(digits(), "00:10 red");
    countDown(10);
    EXPECT_FALSE(bombRuns());

    countDown(0);
    EXPECT_FALSE(find<CountIngView>());
    countDown(30);
    countDown(30, COUNTDOWN_CLOSE);
    EXPECT_FALSE(find<CountIngView>());
}

TEST_P(Shows, TheRollCallAndTheVoteHaveTheirPicturesReadyBeforeTheyCome) {
    // Unpacking them in the turn of the first message would hold up the class for a frame or more.
    const auto isReady = [](const QString& name) {
        const auto movie = DomainClass::getClass(name);
        return movie && movie->isUnpacked(name);
    };
    EXPECT_TRUE(waitUntil([&] { return isReady("randomMc") && isReady("t_1_1") && isReady("c_2_2"); }));
}

TEST_P(Shows, RollCallPlaysForTheFirstKnownUserAndClearsUp) {
    // Nobody in the class has the id 999, so the show goes to 21, the next in the list.
    rollCall(true, {999, 21, 20});
    const auto show = find<RandomSp>();
    ASSERT_TRUE(show);
    // Held weakly, so that the test does not keep the head alive itself and `expired` can tell
    // when the show drops it.
    std::weak_ptr<VqUserHeadIconView> head = findAllIn<VqUserHeadIconView>(*show).at(0);
    EXPECT_THAT(shownTexts(*show), ElementsAre("贝贝"));
    EXPECT_EQ(head.lock()->alpha(), 0);

    advance(2.4s);
    EXPECT_EQ(head.lock()->alpha(), 1);
    EXPECT_EQ(head.lock()->position(), QPointF(475, 375) * scale());
    look("rollcall");

    // At 4.9 seconds the clips are gone and the head has moved left; by 5.1 seconds nothing
    // remains.
    advance(2.5s);
    EXPECT_TRUE(findAllIn<MovieClip>(*show).empty());
    EXPECT_LT(head.lock()->x(), 250 * scale());
    advance(0.2s);
    EXPECT_TRUE(head.expired());
    EXPECT_EQ(show->numChildren(), 0);
}

TEST_P(Shows, ANewRollCallReplacesTheRunningOne) {
    rollCall(true, {20});
    // A show lasts about five seconds, so at four the first one is still running when the next
    // arrives.
    advance(4s);
    const std::weak_ptr<RandomSp> first = find<RandomSp>();
    // Without the replace flag the new ids join the earlier ones, so both 20 and 21 count as
    // selected.
    rollCall(false, {21, 20});
    EXPECT_TRUE(first.expired());
    EXPECT_THAT(shownTexts(*find<RandomSp>()), ElementsAre("贝贝"));
    EXPECT_THAT(model<IRollCallModel>().selectUserIds(), testing::UnorderedElementsAre(20, 21));

    // The selection is replaced even though nobody can be shown for it, and the show that is
    // running goes on.
    rollCall(true, {999});
    EXPECT_THAT(shownTexts(*find<RandomSp>()), ElementsAre("贝贝")) << "nobody to show";
    EXPECT_THAT(model<IRollCallModel>().selectUserIds(), ElementsAre(999));

    advance(4s);
    const std::weak_ptr<VqUserHeadIconView> flying = findAllIn<VqUserHeadIconView>(*find<RandomSp>()).at(0);
    logOut();
    EXPECT_TRUE(flying.expired());
    // Runs well past the end of the show, so that any step left over from before the logout would
    // come due.
    advance(10s);
    EXPECT_TRUE(model<IRollCallModel>().selectUserIds().empty());
}

TEST_P(Shows, HandTimerRunsForAMinute) {
    const auto timer = stage->addChild(make<VqHandRiseView>());
    const auto clip = findAllIn<MovieClip>(*timer).at(0);
    EXPECT_EQ(timer->uiWidth(), 40 * scale());
    EXPECT_FALSE(timer->visible());

    timer->toggle();
    advance(40s);
    // Starting again after 40 seconds begins a new minute: the timer still shows 59 seconds later,
    // 99 after the toggle. One more second hides it and returns the clip to its first frame.
    timer->start();
    advance(59s);
    EXPECT_TRUE(timer->visible());
    EXPECT_EQ(clip->currentFrame(), 59);
    advance(1s);
    EXPECT_FALSE(timer->visible() || timer->running());
    EXPECT_EQ(clip->currentFrame(), 1);
}

INSTANTIATE_TEST_SUITE_P(SizeClass, Shows, testing::Values(1, 2));

} // namespace
} // namespace velquo::test
