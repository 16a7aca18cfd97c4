/*
 * Drives a scroll list, a slider and a pager with simulated touches on a test stage and checks
 * where they come to rest. Each fixture puts its control on the stage, and its helpers fill or
 * skin it before a test drags it. Time passes through advance, so a test can look at a control in
 * mid-motion, step on and look again.
 */
#include "kxlibrary/mui/KxUIBuilders.h"
#include "support/SkinnedTest.h"
#include "ui/drag/VqDragGroup.h"
#include "ui/drag/VqScrollList.h"
#include "ui/drag/VqSilder.h"

namespace velquo::test {
namespace {

using testing::ElementsAre;

class ScrollList : public StageTest {
protected:
    void fill(int itemHeight) {
        list->addListItem(makeBox({0, 0, 100, static_cast<double>(itemHeight)}));
        list->redrawList(VqScrollList::ScrollTo::TOP);
        advance(2s);
    }

    std::shared_ptr<VqScrollList> list =
        stage->addChild(make<VqScrollList>(100, 200, VqScrollList::Options{.showBar = true}));
};

TEST_F(ScrollList, FollowsTheFingerAtHalfSpeedBeyondItsEndsAndSnapsBack) {
    fill(300);
    drag({50, 50}, {50, 90});
    // The list is 200 high and its box 300, so it rests between 0 and -100. A pull of 40 past the
    // top counts half, 20. Later, 80 up from -60 would reach -140; the 40 beyond -100 count half
    // and give -120.
    EXPECT_EQ(list->scrollPosition(), 20);
    advance(0.6s);
    EXPECT_EQ(list->scrollPosition(), 0);
    EXPECT_FALSE(list->isMoving());

    drag({50, 190}, {50, 130});
    advance(2s);
    EXPECT_EQ(list->scrollPosition(), -60);
    EXPECT_NE(pixel({97, 150}), 0xFF0000U) << "the bar stays";

    drag({50, 190}, {50, 110});
    EXPECT_EQ(list->scrollPosition(), -120);
    advance(2s);
    EXPECT_EQ(list->scrollPosition(), -100);
    EXPECT_EQ(pixel({97, 150}), 0xFF0000U) << "the bar has faded";
}

TEST_F(ScrollList, AShortListDoesNotDragAndRestsOnTheLowerEdgeAfterAnAddition) {
    fill(80);
    drag({50, 50}, {50, 10});
    EXPECT_EQ(list->scrollPosition(), 0);
    list->addListItem(makeBox({0, 0, 100, 80}));
    advance(1.1s);
    // Two boxes of 80 make 160, still less than the height of 200, so the list rests at 55 with
    // its content ending at 215.
    EXPECT_EQ(list->scrollPosition(), 215 - 160);
}

TEST_F(ScrollList, LeavingTheListOrDestroyingItEndsTheDrag) {
    fill(300);
    press({50, 100});
    // This point lies outside the list's width of 100. The move still counts, 20 up, but ends the
    // drag; otherwise the next one would give -80.
    move({150, 80});
    move({50, 20});
    EXPECT_EQ(list->scrollPosition(), -20);
    release({50, 20});

    press({50, 100});
    ASSERT_TRUE(stage->hasEventListener(PointerEvent::MOVE));
    list->destroy();
    EXPECT_FALSE(stage->hasEventListener(PointerEvent::MOVE));
    EXPECT_FALSE(stage->hasEventListener(PointerEvent::RELEASE));
}

class Slider : public SkinnedTest {
protected:
    /// Puts a slider with a thumb of 20 by 20 at (100, 300).
    void build(std::shared_ptr<VqSilder> bare, int length = 200) {
        slider = stage->addChild(std::move(bare));
        slider->setPosition(100, 300);
        slider->onChangeFunc = [this](double value) { reports.push_back(value); };
        thumb = make<VqButton>();
        KxUIButtonUtils::build({}, std::make_shared<BitmapData>(20, 20), {}, {}, nullptr, {}, {}, thumb);
        fill = VqImage::create("d_3_1");
        const auto track = VqImage::create("d_5_1");
        fill->setSize(length, 6);
        track->setSize(length, 6);
        slider->skinByClass(thumb, fill, track);
    }

    std::shared_ptr<VqSilder> slider;
    std::shared_ptr<VqButton> thumb;
    std::shared_ptr<VqImage> fill;
    std::vector<double> reports;
};

TEST_F(Slider, ReportsChangedValuesOnReleaseOnly) {
    build(make<VqSilder>());
    press({110, 310});
    // The thumb can travel 180, the track's 200 less its own 20. A pull of 90.7 puts it at 90,
    // reported as 0.5 on release.
    move({200.7, 400});
    advance(0.1s);
    EXPECT_EQ(fill->uiWidth(), 100);
    EXPECT_TRUE(reports.empty());
    release({200.7, 400});
    EXPECT_EQ(fill->uiWidth(), 110);

    tap(thumb);
    drag(centreOf(*thumb), {900, 310});
    // Starting from the far end, this stops one pixel short of the beginning; 1/180 is about
    // 0.006, yet 0 is reported.
    drag(centreOf(*thumb), {111, 310});
    EXPECT_THAT(reports, ElementsAre(0.5, 1, 0));

    // The first value puts the thumb at 0.25 * 180 = 45. The two out of range and the NaN leave it
    // there, and setValue adds no report.
    for (const double value : {0.25, 1.2, -0.1, std::nan("")})
        slider->setValue(value);
    EXPECT_EQ(thumb->x(), 45);
    EXPECT_EQ(reports.size(), 3U);
}

TEST_F(Slider, AVerticalOneGrowsUpwardsAndIsCaughtBesideItsThumb) {
    const auto vertical = make<VqExtendSilder>(15);
    vertical->setVerticallayout(true);
    build(vertical);
    for (int round = 0; round < 2; ++round) {
        // The grab point is 22 from the thumb's centre, so 12 past its edge. It is taken anew in
        // each round because the thumb has moved by 45.
        const QPointF beside = centreOf(*thumb) + QPointF(22, 0);
        drag(beside, beside - QPointF(0, 45));
    }
    EXPECT_THAT(reports, ElementsAre(0.25, 0.5));
}

TEST_F(Slider, WithDraggingOffItOnlyShowsAValue) {
    build(make<VqExtendSilder>(15, VqExtendSilder::Dragging::DISABLED));
    slider->setValue(0.5);
    drag(centreOf(*thumb), {900, 310});
    EXPECT_EQ(thumb->x(), 90);
}

TEST_F(Slider, WithoutRangeItGivesZeroAndDestroyedMidDragItLetsGo) {
    build(make<VqSilder>(), 20);
    slider->setValue(1);
    drag(centreOf(*thumb), {900, 310});
    EXPECT_THAT(reports, ElementsAre(0));

    press(centreOf(*thumb));
    ASSERT_TRUE(stage->hasEventListener(PointerEvent::RELEASE));
    stage->removeChild(slider);
    EXPECT_FALSE(stage->hasEventListener(PointerEvent::RELEASE));
}

class Pager : public StageTest {
protected:
    static constexpr QRectF PAGE{0, 0, 220, 300};

    Pager() {
        pager->addEventListener(VqDragEvent::DRAG_EVENT, [this] { ++turns; });
    }

    void fill(int pageCount) {
        pager->removeAll();
        for (int index = 0; index < pageCount; ++index)
            pager->addItem(make<VqDragTarget>(100 + index, 220, 300));
        pager->startDrag();
    }

    void swipe(double distance) {
        const QPointF start{distance < 0 ? 210.0 : 10.0, 50};
        drag(start, start + QPointF(distance, 0));
    }

    void expectAtRestOn(int index) {
        advance(0.7s);
        EXPECT_EQ(pager->selectIndex(), index);
        EXPECT_EQ(pager->selectIndexID(), 100 + index);
        EXPECT_EQ(pager->source().at(index)->localToGlobal({}), QPointF());
    }

    std::shared_ptr<VqDragGroup> pager = stage->addChild(make<VqDragGroup>(PAGE, 1, PAGE, 0, 0.7));
    int turns = 0;
};

TEST_F(Pager, TurnsAfterThirtyPercentAndStopsAtBothEnds) {
    // Thirty percent of the page width of 220 is 66, so 50 and 30 spring back while 70 and 100
    // turn. Pulls past the first or last page turn nothing, and 300 still turns just one page,
    // which leaves four turns to count.
    fill(3);
    for (const auto& [distance, page] :
         {std::pair{180, 0}, {-50, 0}, {-100, 1}, {-70, 2}, {-100, 2}, {30, 2}, {100, 1}, {300, 0}}) {
        SCOPED_TRACE(distance);
        swipe(distance);
        expectAtRestOn(page);
    }
    EXPECT_EQ(turns, 4);
}

TEST_F(Pager, TheIndexNamesThePageInViewAlsoFarOutAndAfterARefill) {
    fill(25);
    pager->setSelectIndexID(121);
    swipe(-100);
    expectAtRestOn(22);
    pager->playNext();
    expectAtRestOn(23);
    // Index 23 has no page after this refill, so the pager falls back to the last one, 1.
    fill(2);
    expectAtRestOn(1);
}

TEST_F(Pager, ATapDuringASlideStillEndsOnAPage) {
    fill(3);
    swipe(-100);
    advance(0.2s);
    tap(QPointF{50, 50});
    expectAtRestOn(1);
}

TEST_F(Pager, RefusesTwinsAndPagesThatItLacks) {
    fill(3);
    EXPECT_THROW(pager->addItem(make<VqDragTarget>(101, 220, 300)), std::invalid_argument);
    EXPECT_THROW(pager->setSelectIndex(3), std::out_of_range);
    EXPECT_THROW(pager->setSelectIndexID(7), std::out_of_range);
    EXPECT_EQ(pager->length(), 3);
}

} // namespace
} // namespace velquo::test
