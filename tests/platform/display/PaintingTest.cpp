/*
 * Checks painted pixels and how much painting was needed to get them. Tests change the tree, then
 * read it back with pixel() or picture(), or look at the region that render() returns. Kept
 * pictures, skipped hidden nodes and painting spread over turns are shortcuts, so their results
 * are compared with the same tree painted without them: by fullRepaint(), or by a second board
 * painted at once. Random drawings use fixed seeds, so that both sides of a comparison get the
 * same lines and a failure can be repeated.
 */
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"
#include "platform/events/TurnBudget.h"
#include "support/Scribbles.h"
#include "support/StageTest.h"

#include <QPainter>
#include <QScopeGuard>

#include <random>

namespace velquo::test {
namespace {

constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb RED = 0xFF0000;

class PaintingTest : public StageTest {
protected:
    PaintingTest() : StageTest({300, 300}) {}

    /// The whole tree painted afresh, without any cache.
    QImage fullRepaint() const {
        // Starts out opaque white like the empty stage, so both pictures can be compared pixel by
        // pixel.
        BitmapData data{stage->stageWidth(), stage->stageHeight(), 0xFFFFFFFF};
        data.draw(*stage);
        return data.image();
    }

    // The line needs at least one point, since front() is read unchecked. The line style has to be
    // set beforehand.
    static void drawLine(Graphics& graphics, const QPolygonF& line) {
        graphics.moveTo(line.front().x(), line.front().y());
        for (const QPointF point : line.sliced(1))
            graphics.lineTo(point.x(), point.y());
    }
};

TEST_F(PaintingTest, FillsByTheEvenOddRuleAndTurnsClockwise) {
    const auto frame = stage->addChild(make<Shape>());
    frame->graphics().beginFill(RED);
    // Negative sizes reach back from the corner, so this covers 0 to 100 by 0 to 40. The second
    // rectangle lies inside it and, in the same fill, becomes a hole.
    frame->graphics().drawRect(100, 40, -100, -40);
    frame->graphics().drawRect(10, 10, 20, 20);
    frame->setPosition(100, 100);
    EXPECT_EQ(pixel({190, 120}), RED);
    EXPECT_EQ(pixel({120, 120}), WHITE);

    // A quarter turn sends (x, y) to (-y, x), so the shape now spans 60 to 100 by 100 to 200 on
    // the stage. The inner point (90, 20) lands on (80, 190) and the hole's (20, 20) on (80, 120).
    frame->setRotation(90);
    EXPECT_EQ(pixel({190, 120}), WHITE);
    EXPECT_EQ(pixel({80, 190}), RED);
    EXPECT_EQ(pixel({80, 120}), WHITE);
}

TEST_F(PaintingTest, MasksAndClipWindowsCut) {
    const auto box = stage->addChild(makeBox({0, 0, 200, 200}));
    // The mask is fully transparent, yet it cuts by its shape, because its alpha counts only in
    // MaskMode::ALPHA.
    const auto mask = stage->addChild(makeBox({50, 50, 20, 20}, 0x0000FF, 0));
    box->setMask(mask);
    EXPECT_EQ(pixel({60, 60}), RED);
    EXPECT_EQ(pixel({70, 60}), WHITE);

    mask->graphics().clear();
    mask->graphics().beginFill(0x0000FF, 0);
    // The mask stands at (50, 50), so the circle's centre is at (100, 100) on the stage. (55, 55)
    // is about 64 away from it, beyond the radius of 50.
    mask->graphics().drawCircle(50, 50, 50);
    EXPECT_EQ(pixel({100, 100}), RED);
    EXPECT_EQ(pixel({55, 55}), WHITE);

    mask->graphics().clear();
    // Alpha rises from 0 to 1 over the mask's height, which is 50 to 150 on the stage. At y = 75
    // the box shows at a quarter, leaving about 190 of the white's green; at y = 125 it shows at
    // three quarters, leaving about 63.
    mask->graphics().beginLinearGradientFill({0, 0}, {0, 100}, {{0, 0, 0}, {1, 0, 1}});
    mask->graphics().drawRect(0, 0, 100, 100);
    box->setMask(mask, MaskMode::ALPHA);
    EXPECT_NEAR(qGreen(pixel({100, 75})), 190, 3);
    EXPECT_NEAR(qGreen(pixel({100, 125})), 63, 3);

    mask->removeFromParent();
    box->setMask(nullptr);
    // The window's corner moves to the node's origin. Of its 50 columns, only 180 to 200 contain
    // the box, so they show as 0 to 20 on the stage.
    box->setClipWindow(QRectF{180, 0, 50, 50});
    EXPECT_EQ(pixel({19, 49}), RED);
    EXPECT_EQ(pixel({20, 49}), WHITE);
    EXPECT_EQ(pixel({19, 50}), WHITE);
}

TEST_F(PaintingTest, FiltersReachChildren) {
    const auto group = stage->addChild(make<Sprite>());
    group->addChild(makeBox({100, 100, 50, 50}));
    group->setFilters({ColorMatrixFilter::grey()});
    EXPECT_EQ(pixel({120, 120}), 0x4F4F4F);

    // The blur is horizontal only. The box's middle lies too far from its edges to change, the
    // edge at x = 100 is about half red, some red reaches x = 92 outside the box, and the row
    // above it stays white.
    group->setFilters({BlurFilter{20, 0}});
    EXPECT_EQ(pixel({125, 120}), RED);
    EXPECT_NEAR(qGreen(pixel({100, 120})), 122, 2);
    EXPECT_LT(qGreen(pixel({92, 120})), 250);
    EXPECT_EQ(pixel({125, 99}), WHITE);
}

TEST(Blur, AveragesEachChannelAndCutsTowardZero) {
    // Each result is the mean of a pixel and its two neighbours, with the end pixels repeated past
    // the border. Red at index 2 is (3 + 3 + 9) / 3 = 5. Blue at index 3 is (255 + 255 + 254) / 3,
    // cut down to 254.
    const std::array<QRgb, 5> line{qRgb(3, 0, 255), qRgb(3, 0, 255), qRgb(3, 2, 255), qRgb(9, 0, 255), qRgb(0, 0, 254)};
    QImage image(line.size(), 1, QImage::Format_ARGB32_Premultiplied);
    // A single row has no padding inside it, so its bytes can be filled as one run of pixels.
    std::ranges::copy(line, reinterpret_cast<QRgb*>(image.bits()));
    applyFilter(image, BlurFilter{2, 0});
    QList<QRgb> blurred;
    for (int x = 0; x < image.width(); ++x)
        blurred += image.pixel(x, 0);
    EXPECT_EQ(blurred, QList({qRgb(3, 0, 255), qRgb(3, 0, 255), qRgb(5, 0, 255), qRgb(4, 0, 254), qRgb(3, 0, 254)}));
}

TEST_F(PaintingTest, BitmapsShareTheirPixels) {
    const auto data = std::make_shared<BitmapData>(10, 10);
    stage->addChild(make<Bitmap>(data));
    const auto stretched = stage->addChild(make<Bitmap>(data));
    stretched->setX(100);
    stretched->setWidth(100);
    EXPECT_EQ(pixel({2, 2}), WHITE);

    // The box's own position is ignored here. Scaled by 5 it fills 10 by 10, and the clip keeps
    // the left 5 columns. Both bitmaps show it without being told, the stretched one ten times as
    // wide, with its edge at 100 + 5 * 10 = 150.
    data->draw(*makeBox({500, 500, 2, 2}), QTransform::fromScale(5, 5), QRectF{0, 0, 5, 10});
    EXPECT_EQ(pixel({4, 9}), RED);
    EXPECT_EQ(pixel({149, 9}), RED);
    EXPECT_EQ(pixel({150, 9}), WHITE);

    const auto filled = stage->addChild(make<Shape>());
    // The fill keeps its pixels after the bitmap data is disposed of, while the bitmaps that show
    // the data go blank. The fill therefore has to be made before dispose().
    filled->graphics().beginBitmapFill(*data, QTransform::fromTranslate(0, 200));
    filled->graphics().drawRect(0, 200, 10, 10);
    data->dispose();
    EXPECT_EQ(pixel({4, 9}), WHITE);
    EXPECT_EQ(pixel({4, 205}), RED);
    EXPECT_EQ(pixel({5, 205}), WHITE);
}

/// A square that counts how often it is painted.
class CountedSquare final : public Node {
public:
    void recolor(Rgb color) {
        color_ = color;
        // Without this the stage would not know that the square needs painting, and the counts
        // below would mean nothing.
        invalidate();
    }
    // Mutable, because painting is const.
    mutable int paints = 0;

protected:
    QRectF contentBounds() const override { return {60, 60, 10, 10}; }
    void paintContent(QPainter& painter) const override {
        ++paints;
        painter.fillRect(contentBounds(), toColor(color_));
    }

private:
    Rgb color_ = RED;
};

TEST_F(PaintingTest, APictureWithoutTransparencyHidesWhatLiesBeneathOnlyWhereItCoversAll) {
    constexpr Rgb BLUE = 0x0000FF;
    QImage blue{100, 100, QImage::Format_RGB32};
    blue.fill(toColor(BLUE));
    const auto opaque = std::make_shared<BitmapData>(blue);
    // These pixels are just as opaque; only the format differs, and an alpha channel alone is
    // enough for the square beneath to be painted.
    const auto translucent = std::make_shared<BitmapData>(blue.convertToFormat(QImage::Format_ARGB32));
    // The square spans 60 to 70. At x = 66 the picture leaves its left part bare, and with a width
    // of 15 it ends at 65. Turned by 5 degrees it still covers the square, but is no longer taken
    // to hide it.
    const std::vector<std::pair<const char*, std::function<void(Bitmap&)>>> shownBeneath{
        {"half transparent", [](Bitmap& picture) { picture.setAlpha(0.5); }},
        {"turned", [](Bitmap& picture) { picture.setRotation(5); }},
        {"with an alpha channel", [&](Bitmap& picture) { picture.setBitmapData(translucent); }},
        {"covering a part", [](Bitmap& picture) { picture.setX(66); }},
        {"scaled down past it", [](Bitmap& picture) { picture.setWidth(15); }},
    };
    for (const auto& [name, change] : shownBeneath) {
        SCOPED_TRACE(name);
        const auto beneath = stage->addChild(make<CountedSquare>());
        const auto holder = stage->addChild(make<Sprite>());
        const auto picture = holder->addChild(make<Bitmap>(opaque, Smoothing::ON));
        picture->setPosition(50, 50);
        stage->render();
        // The count is taken after the first render, so the check below sees only paintings caused
        // by the new colour.
        const int paints = beneath->paints;
        beneath->recolor(0x00FF00);
        EXPECT_EQ(pixel({65, 65}), BLUE);
        EXPECT_EQ(beneath->paints, paints) << "Hidden";

        change(*picture);
        stage->render();
        EXPECT_EQ(maxDifference(StageTest::picture(), fullRepaint()), 0);
        beneath->recolor(RED);
        stage->render();
        // fullRepaint() walks over the square too and raises the count, so a single further
        // painting would prove nothing about the recolouring.
        EXPECT_GT(beneath->paints, paints + 1);
        stage->removeChildren();
    }
}

TEST_F(PaintingTest, ALongTranslucentLineIsEvenWhereItCrossesItself) {
    Graphics& pen = stage->addChild(make<Shape>())->graphics();
    pen.lineStyle(10, 0x000000, 0.5);
    pen.moveTo(10, 50);
    // The line runs over the same stretch 500 times. Blended piece by piece it would end up black;
    // blended once, black at half strength over white gives 127.
    for (int i = 0; i < 500; ++i)
        pen.lineTo(i % 2 == 0 ? 200 : 10, 50);
    EXPECT_NEAR(qRed(pixel({100, 50})), 127, 1);
}

TEST_F(PaintingTest, PaintsOnlyWhatChangedAndShows) {
    const auto box = stage->addChild(makeBox({10, 10, 10, 10}));
    const auto hidden = stage->addChild(make<Sprite>());
    hidden->setVisible(false);
    stage->render();

    hidden->addChild(makeBox({100, 100, 10, 10}));
    // The box is already at x = 10, and the other change lies under an invisible parent, so
    // neither leaves anything to paint.
    box->setX(10);
    EXPECT_TRUE(stage->render().isEmpty());

    // Both the place left and the place reached need painting, but not the gap between them.
    box->setX(200);
    const QRegion painted = stage->render();
    EXPECT_TRUE(painted.contains(QPoint{15, 15}) && painted.contains(QPoint{205, 15}));
    EXPECT_FALSE(painted.contains(QPoint{100, 15}));
}

// Bars of a level meter that move a few pixels apart are painted in one walk over the tree, not one each.
TEST_F(PaintingTest, PaintsChangesCloseTogetherAsOne) {
    std::vector<std::shared_ptr<Sprite>> bars;
    for (const int x : {50, 60, 70, 90})
        bars.push_back(stage->addChild(makeBox({double(x), 50, 2, 20})));
    stage->render();

    for (const auto& bar : bars)
        bar->setY(60);
    // The bars cover y from 50 to 80 before and after the move. One rectangle around all of them
    // also takes in the gaps, the widest of which is 18.
    const QRegion painted = stage->render();
    EXPECT_EQ(painted.rectCount(), 1);
    EXPECT_TRUE(painted.contains(QPoint{51, 75}) && painted.contains(QPoint{91, 55}));
}

TEST_F(PaintingTest, SurvivesAnyNumber) {
    const auto shape = stage->addChild(make<Sprite>());
    shape->setCacheAsBitmap(true);
    // Each value goes through the drawing, the transform, the kept picture and, by way of the tap,
    // the hit test. The node keeps the odd values of earlier rounds, so they also meet in
    // combination.
    for (const double value : {NOT_A_NUMBER, std::numeric_limits<double>::infinity(), -1e300, 0.0, 1e-300}) {
        shape->graphics().lineStyle(value, RED, value);
        shape->graphics().beginFill(RED);
        shape->graphics().lineTo(value, -value);
        shape->graphics().drawEllipse(value, 5, value, 20);
        stage->render();
        shape->setRotation(value);
        shape->setScaleX(value);
        shape->setY(value);
        tap({5, 5});
    }
    shape->removeFromParent();
    // With the shape gone, whatever is left over from its painting would show up here as a
    // difference.
    EXPECT_EQ(maxDifference(picture(), fullRepaint()), 0);
}

TEST_F(PaintingTest, AKeptPictureTakesInACostlyDrawingAStepATurnAndEndsAsIfPaintedAtOnce) {
    // With no allowance a budget is used up at once, so each renderCache() call below does as
    // little as it can. The setting is shared by all tests, and the guard restores it even when an
    // ASSERT leaves early.
    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    const auto restore = qScopeGuard([] { TurnBudget::setAllowance(TurnBudget::Allowance::max()); });
    struct Board {
        std::shared_ptr<Sprite> board;
        std::shared_ptr<Shape> line;
        QImage withoutLine;
    };
    const auto addBoard = [&](double thickness, double alpha) {
        // A new generator with the same seed gives each board the same colour and line, so two
        // boards can be compared.
        std::mt19937 random{5};
        const auto board = stage->addChild(make<Sprite>());
        board->setCacheAsBitmap(true);
        board->setScale(1.3);
        board->addChild(makeBox({10, 10, 100, 100}));
        // Taken before the drawing is added, to tell later whether any of the line shows.
        QImage withoutLine = picture();
        const auto drawing = board->addChild(make<Sprite>());
        const auto line = drawing->addChild(make<Shape>());
        line->graphics().lineStyle(thickness, random() & 0xFFFFFF, alpha);
        drawLine(line->graphics(), scribble(random, {200, 200}, 1500));
        drawing->addChild(makeBox({100, 100, 50, 50}))->setVisible(false);
        return Board{board, line, withoutLine};
    };
    using Change = std::function<void(const Board&)>;
    struct Case {
        const char* name;
        double thickness, alpha;
        Change change = [](const Board&) {};
    };
    const std::vector<Case> cases{
        {"thick and opaque", 30, 1},
        {"thin and opaque", 2, 1},
        {"translucent", 12, 0.5},
        {"a picture comes beneath it", 30, 1,
         [](const Board& drawn) { drawn.board->addChildAt(makeBox({0, 0, 230, 230}, 0x00FF00), 1); }},
        {"it changes", 12, 0.5, [](const Board& drawn) { drawn.line->graphics().lineTo(280, 10); }},
        {"it leaves", 30, 1, [](const Board& drawn) { drawn.line->parent()->removeFromParent(); }},
        // Whoever took it in by turns may be gone, so the next painting takes in the rest at once.
        {"the board moves among its siblings", 30, 1,
         [&](const Board& drawn) {
             // The board is alone on the stage, so it needs a sibling to change places with. The
             // empty sprite goes in at 0 and is pushed to 1 when the board takes that index.
             stage->addChildAt(make<Sprite>(), 0);
             stage->setChildIndex(drawn.board, 0);
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The reference has the change applied first and is then painted in one call without a
        // budget. It leaves the stage before the second board comes, so that each picture shows
        // one board alone.
        const Board atOnce = addBoard(each.thickness, each.alpha);
        each.change(atOnce);
        stage->renderCache(*atOnce.board);
        const QImage expected = picture();
        atOnce.board->removeFromParent();

        const Board byTurns = addBoard(each.thickness, each.alpha);
        std::optional<QImage> halfway;
        int turn = 0;
        // The limit on turns ends the loop if the work never completes; the comparison after it
        // would then tell.
        for (bool done = false; !done && turn < 10'000; ++turn) {
            const TurnBudget budget;
            done = stage->renderCache(*byTurns.board, &budget);
            // The halfway picture has to come before the change at turn 20, since it is compared
            // with a board that was never changed.
            if (turn == 10)
                halfway = picture();
            if (turn == 20)
                each.change(byTurns);
            stage->render();
        }
        // Also ensures that the loop got as far as the change at turn 20.
        EXPECT_GT(turn, 20) << "Not taken in a step at a time";
        EXPECT_EQ(maxDifference(picture(), expected), 0);
        ASSERT_TRUE(halfway);
        if (each.alpha == 1)
            EXPECT_GT(maxDifference(*halfway, byTurns.withoutLine), 0) << "Shows as far as it is taken in";
        else
            EXPECT_EQ(maxDifference(*halfway, byTurns.withoutLine), 0)
                << "A translucent line shows once it is blended in";
        byTurns.board->removeFromParent();
    }
}

TEST_F(PaintingTest, AKeptPictureRepaintsBeneathACostlyDrawingByTurnsAndShowsWhatWasThereUntilItIsDone) {
    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    const auto restore = qScopeGuard([] { TurnBudget::setAllowance(TurnBudget::Allowance::max()); });
    struct Board {
        std::shared_ptr<Sprite> board, box, line;
    };
    const auto addBoard = [&] {
        std::mt19937 random{9};
        Board drawn{.board = stage->addChild(make<Sprite>()), .box = nullptr, .line = nullptr};
        drawn.board->setCacheAsBitmap(true);
        drawn.box = drawn.board->addChild(makeBox({0, 0, 230, 230}));
        drawn.line = drawn.board->addChild(make<Sprite>());
        drawn.line->graphics().lineStyle(30, 0x3050A0);
        drawLine(drawn.line->graphics(), scribble(random, {200, 200}, 1500));
        // Unlike in the test above, the kept picture is finished before anything changes, so there
        // is an old state that can go on showing.
        stage->renderCache(*drawn.board);
        return drawn;
    };
    // The box lies beneath the whole drawing, so a new colour means that the costly line has to be
    // painted over it again.
    const auto recolour = [](const Board& drawn) {
        drawn.box->graphics().clear();
        drawn.box->graphics().beginFill(0x00FF00);
        drawn.box->graphics().drawRect(0, 0, 230, 230);
    };
    const auto move = [](const Board& drawn) { drawn.line->setPosition(40, 30); };
    struct Case {
        const char* name;
        std::function<void(const Board&)> change;
        /// Or shows it as far as it is taken in again.
        bool showsWhatWasThere;
    };
    for (const auto& [name, change, showsWhatWasThere] :
         {Case{"what lies beneath changes", recolour, true}, Case{"it moves", move, false}}) {
        SCOPED_TRACE(name);
        const Board atOnce = addBoard();
        change(atOnce);
        stage->renderCache(*atOnce.board);
        const QImage expected = picture();
        atOnce.board->removeFromParent();

        const Board byTurns = addBoard();
        const QImage before = picture();
        change(byTurns);
        int turn = 0;
        for (bool done = false; !done && turn < 10'000; ++turn) {
            const TurnBudget budget;
            done = stage->renderCache(*byTurns.board, &budget);
            // One check serves both cases: the picture at turn 5 must equal the old one for the
            // recolouring and must differ from it for the move.
            if (turn == 5)
                EXPECT_EQ(maxDifference(picture(), before) == 0, showsWhatWasThere);
            stage->render();
        }
        EXPECT_GT(turn, 20) << "Not painted a step at a time";
        EXPECT_EQ(maxDifference(picture(), expected), 0);
        byTurns.board->removeFromParent();
    }
}

TEST_F(PaintingTest, PartialRepaintsEqualAFullOne) {
    // The fixed seed repeats the same steps on each run, so the step number in a failure message
    // can be reached again.
    std::mt19937 random{7};
    // Gives 0 to limit - 1; a limit of 0 would divide by zero.
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    // The list shares ownership, so a node stays valid whatever happens to its place in the tree.
    std::vector<std::shared_ptr<Sprite>> nodes;
    for (int i = 0; i < 14; ++i) {
        nodes.push_back(stage->addChild(makeBox({20.0 * i, 10.0 * i, 40, 30}, random(), 0.8)));
        // Nodes 0, 4, 8 and 12 keep a picture of themselves. The last change picks its parents by
        // the same step of 4, so nodes end up nested in kept pictures.
        nodes.back()->setCacheAsBitmap(i % 4 == 0);
    }
    const auto disc = stage->addChild(make<Shape>());
    disc->graphics().beginFill(0);
    disc->graphics().drawCircle(80, 80, 70);

    const std::vector<std::function<void(Sprite&)>> changes{
        [&](Sprite& node) { node.setPosition(below(1500) / 10.0, below(1500) / 10.0); },
        [&](Sprite& node) { node.setScale(0.6 + below(8) / 10.0); },
        [&](Sprite& node) { node.setRotation(below(2) * below(60)); },
        [&](Sprite& node) { node.setVisible(below(4) > 0); },
        [&](Sprite& node) { node.graphics().clear(); },
        [&](Sprite& node) { node.setFilters(std::vector<Filter>(below(2), BlurFilter{6, 4, 2})); },
        [&](Sprite& node) { node.setClipWindow(below(3) == 0 ? std::optional{QRectF{5, 5, 90, 90}} : std::nullopt); },
        [&](Sprite& node) { stage->addChildAt(shared(&node), below(5)); },
        [&](Sprite&) { disc->setX(below(100)); },
        [&](Sprite& node) { nodes[1]->setMask(node.visible() && nodes[1]->parent() == stage.get() ? disc : nullptr); },
        [&](Sprite& node) {
            // Ends any open fill first, so that the scribble is added as a line and not as the
            // outline of a filled shape.
            node.graphics().endFill();
            node.graphics().lineStyle(below(8), random(), below(2) ? 1 : 0.5);
            drawLine(node.graphics(), scribble(random, {120, 120}, 2 + below(90)));
        },
        // As work spread over turns does between two paintings.
        [&](Sprite& node) { stage->renderCache(node); },
        [&](Sprite& node) {
            const auto parent = nodes[below(4) * 4];
            // A node cannot go beneath its own descendant. Node 1 is left out here because it is
            // given its mask only while it lies directly on the stage.
            if (!node.contains(parent) && &node != nodes[1].get())
                parent->addChildAt(shared(&node), below(6));
        },
    };
    // Pictures are compared at about one step in three, so that several changes often pile up
    // before a single partial repaint.
    for (int step = 0; step < 600; ++step) {
        changes[below(changes.size())](*nodes[below(nodes.size())]);
        // Layers round their pixels, which shows in the last bits.
        if (below(3) == 0)
            ASSERT_LE(maxDifference(picture(), fullRepaint()), 6) << "at step " << step;
    }
}

} // namespace
} // namespace velquo::test
