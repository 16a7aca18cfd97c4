/*
 * Drives the whiteboard with presses, moves and typing, and compares three results: what the
 * canvas shows, the state of the tool panel, and the drawing records sent to the class. A test
 * usually prepares the class or document, enters, chooses a brush, acts, and then takes what was
 * sent. Taking is part of the flow, since a later check that nothing was sent relies on earlier
 * records having been taken. Canvas points go through onStage before a press, move or tap, while
 * stroke and write are given canvas points directly.
 */
#include "paint/bars/PaintColorAndLineBar.h"
#include "paint/bars/PaintDrawBar.h"
#include "paint/tools/PaintSprite.h"
#include "platform/base/Concat.h"
#include "platform/text/TextField.h"
#include "service/socket/ISocketService.h"
#include "support/WhiteboardTest.h"

namespace velquo::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Rgb ORANGE = 0xFFA500;

// Adds the horizontal and vertical distances, so points that differ by (1, 1) are near and points
// that differ by (2, 1) are not. The extra 0.01 keeps a sum of 2 from failing through
// floating-point error.
bool isNear(QPointF first, QPointF second) {
    return (first - second).manhattanLength() <= 2.01;
}

/// What a bar shows while its lists are closed, in the coordinates of `space`.
QRectF shownPart(const Node& bar, const Node& space) {
    // Starts as a null rectangle, which uniting ignores. If no child is visible it stays null, and
    // QRectF::contains answers false for a null rectangle, so a bar that shows nothing fails the
    // caller's check as well.
    QRectF part;
    for (const auto& child : bar.children()) {
        if (child->visible())
            part |= child->boundsIn(space);
    }
    return part;
}

// One setting in which the whole tool sequence is run. The name becomes part of the test's name
// and of the saved pictures' names, so it has to be unique and made of letters and digits.
struct Surface {
    const char* name;
    int sizeClass;
    bool isDocument;
};

class EveryToolTest : public WhiteboardTest, public testing::WithParamInterface<Surface> {};

TEST_P(EveryToolTest, DrawsUnderTheFingerAndSendsItsRecord) {
    if (GetParam().isDocument)
        showDocument(FileType::PDF, {800, 600});
    enterAndLook({.sizeClass = GetParam().sizeClass});
    // Places are given in twentieths of the canvas width, so that one sequence fits the board and
    // the smaller document alike.
    const double unit = canvas()->uiWidth() / 20.0;
    // The layout places the bars below the canvas; they are pulled inside.
    const QRectF panelArea(0, 0, panel()->uiWidth(), panel()->uiHeight());
    const auto bars = findAllIn<PaintBar>(*panel());
    ASSERT_THAT(bars, SizeIs(2));
    for (const auto& bar : bars) {
        const QRectF part = shownPart(*bar, *panel());
        EXPECT_TRUE(panelArea.contains(part)) << testing::PrintToString(part);
    }

    // Each shape is 2 units wide and the start moves on by 3, which leaves a gap of one unit. The
    // first spans x 1 to 3, the second 4 to 6, so every middle is still bare ground when its shape
    // is begun.
    QPointF from{unit, unit};
    for (const Brush brush : {Brush::FREE_DRAW, Brush::LINE, Brush::ARROW, Brush::RECTANGE, Brush::CIRCLE}) {
        SCOPED_TRACE(codeOf(brush));
        choose(brush);
        const QPointF to = from + QPointF{2, 3} * unit;
        // The middle lies on the straight line between both ends and also within the rectangle and
        // the circle, so one probe serves all five brushes.
        const QPointF middle = onStage((from + to) / 2);
        const Rgb ground = pixel(middle);
        press(onStage(from));
        move(onStage(to));
        // Checked before the release as well as after it: the shape has to be visible while the
        // finger is still down, and must not vanish when the preview becomes the finished object.
        EXPECT_NE(pixel(middle), ground);
        release(onStage(to));
        EXPECT_NE(pixel(middle), ground);

        const auto sent = takeSent();
        ASSERT_THAT(sent, SizeIs(1));
        const Drawn& object = sent[0].objects.at(0);
        EXPECT_EQ(std::tuple(sent[0].fileId, sent[0].page, sent[0].frame), std::tuple(fileId, 0, -1));
        EXPECT_EQ(std::tuple(object.type, object.action), std::tuple(brush, PaintConst::ADD));
        EXPECT_EQ(object.color, PaintToolUtil::createBrush(brush).color);
        EXPECT_TRUE(isNear(object.points.front(), from) && isNear(object.points.back(), to));
        from.rx() += 3 * unit;
    }

    choose(Brush::TEXT);
    write(QPointF{2, 6} * unit, "你好\nworld");
    const Drawn text = takeSentObject();
    EXPECT_EQ(text.text, "你好\nworld");
    EXPECT_TRUE(isNear(text.position, QPointF{2, 6} * unit));
    EXPECT_EQ(findAllIn<TextField>(*canvas()).at(0)->getTextFormat().size, GetParam().isDocument ? 12 : 36);

    // The second tap moves the pointer instead of adding another, because both records carry
    // BATON_ID. That makes seven objects: five shapes, one text and one pointer.
    choose(Brush::BATON);
    for (const QPointF place : {QPointF{9, 9} * unit, QPointF{12, 7} * unit}) {
        tap(onStage(place));
        const Drawn pointer = takeSentObject();
        EXPECT_TRUE(pointer.id == BATON_ID && isNear(pointer.position, place));
    }
    EXPECT_THAT(shownIds(), SizeIs(7));

    choose(SELECT_BRUSH);
    // The middle of the first shape, which runs from (1, 1) to (3, 4) units. Selecting it puts the
    // selection into the saved picture, along with the lists opened by the next two taps.
    tap(onStage(QPointF{2, 2.5} * unit));
    tap(findAllIn<PaintColorAndLineBar>(*panel())[0]->getChildByName("focusContainer"));
    tap(centreOf(findAllIn<PaintDrawBar>(*panel())[0]->handle()));
    advance(1s);
    savePicture(concat("paint-", GetParam().name));
    tap(onStage(QPointF{10, 10} * unit));

    choose(Brush::FOLLOW_FRAME);
    stroke(QPointF{8, 8} * unit, QPointF{12, 11} * unit);
    EXPECT_EQ(takeSentObject().id, SPOTLIGHT_ID);
    // The spotlight covers x 8 to 12 and y 8 to 11 units. The first probe lies left of it and is
    // dimmed to about 0.7 of full red (255 x 0.7 = 178.5); the second lies inside and stays
    // bright.
    EXPECT_NEAR(qRed(pixel(onStage(QPointF{7.3, 9.3} * unit))), 178, 3);
    EXPECT_GT(qRed(pixel(onStage(QPointF{9.3, 9.3} * unit))), 250);
    savePicture(concat("paint-spotlight-", GetParam().name));
    // A tap beside the spotlight, with its own brush still chosen, removes it for the class too.
    // The count is then back to the seven objects from before.
    tap(onStage(QPointF{5, 9} * unit));
    EXPECT_EQ(takeSentObject().action, PaintConst::DELETE);
    EXPECT_THAT(shownIds(), SizeIs(7));
}

INSTANTIATE_TEST_SUITE_P(, EveryToolTest,
                         testing::Values(Surface{"board1", 1, false}, Surface{"board2", 2, false},
                                         Surface{"document1", 1, true}),
                         [](const auto& surface) { return surface.param.name; });

using DrawingToolsTest = WhiteboardTest;

TEST_F(DrawingToolsTest, WithoutTheRightThePanelIsHiddenAndNothingIsDrawn) {
    // Has to come before entering, so that the user arrives without the drawing right. The right
    // is granted and withdrawn again further down.
    classroom.expected.clear();
    enterAndLook();
    EXPECT_FALSE(isShown(*panel()));
    stroke({100, 100}, {500, 500});

    classroom.setRight(SELF, UserAuthType::DRAWING, true);
    sync();
    EXPECT_TRUE(isShown(*panel()));
    // The right is withdrawn between this press and its release. The unfinished line is already on
    // the canvas by then, so it has to be taken off again and must not be sent by the late
    // release.
    press(onStage({100, 100}));
    move(onStage({300, 300}));
    EXPECT_THAT(shownIds(), SizeIs(1));

    classroom.setRight(SELF, UserAuthType::DRAWING, false);
    sync();
    release(onStage({500, 500}));
    stroke({100, 100}, {500, 500});
    EXPECT_FALSE(isShown(*panel()));

    EXPECT_THAT(shownIds(), IsEmpty());
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(DrawingToolsTest, NothingIsDrawnWhileTheClassIsOutOfReach) {
    enterAndLook();
    server.stop();
    // The client learns of the stop with a delay. Drawing before it has noticed would test an open
    // connection instead.
    ASSERT_TRUE(waitUntil([&] { return !model<ISocketService>().connected(); }));
    stroke({100, 100}, {500, 500});
    EXPECT_THAT(shownIds(), IsEmpty());
}

TEST_F(DrawingToolsTest, ATextStaysOpenAfterTheBrushIsTakenAwayUntilAPressOutsideTheCanvas) {
    const QPointF outside{512, 4};
    showDocument(FileType::PDF, {800, 600});
    enterAndLook();
    choose(Brush::TEXT);
    tap(onStage({100, 100}));
    type("closed");
    // Closing the document takes the brush away while the text field is open. Typing goes on in
    // the same field, and nothing is sent until the press outside the canvas finishes the text.
    classroom.showDocument(DOCUMENT, FileStatus::CLOSE);
    sync();
    type(" page");
    EXPECT_THAT(takeSent(), IsEmpty());
    tap(outside);
    EXPECT_EQ(takeSentObject().text, "closed page") << "The open document's page keeps the text";

    fileId = BOARD;
    classroom.switchTab(TopTabType::TAB_BLACKBOARD);
    sync();
    choose(Brush::TEXT);
    write({200, 200}, "ab");
    const int shownId = takeSentObject().id;
    // Six pixels right of the text's origin is still before the middle of its first letter, so the
    // caret goes to the front and typed letters land ahead of "ab".
    tap(onStage({206, 220}));
    type("x");
    classroom.setRight(SELF, UserAuthType::DRAWING, false);
    sync();
    type("y");
    tap(onStage({600, 600}));
    EXPECT_EQ(findAllIn<TextField>(*canvas()).at(0)->text(), "xyab") << "A press on the canvas leaves it open";
    tap(outside);
    // The object survives the abandoned edit: it is still shown under its id, and the changed
    // wording stays with this user.
    EXPECT_EQ(shownIds(), std::vector{shownId});
    EXPECT_THAT(takeSent(), IsEmpty()) << "Without the right nothing is passed on";
}

TEST_F(DrawingToolsTest, ATextOfTheLargestSizeIsAsLargeAsItsSizeSaysAndIsEditedAsAnother) {
    enterAndLook();
    drawings.draw(
        TEACHER,
        {.objects = {{.id = 7, .type = Brush::TEXT, .position = {100, 100}, .text = "字ab", .thickness = 85},
                     {.id = 8, .type = Brush::TEXT, .position = {100, 600}, .text = "字ab", .thickness = 127}}});
    sync();
    /// Where the text stands in its object, and how large it is there.
    const auto textOf = [&](int id) {
        // The field can be scaled inside its object, so the gutter and the measured text size are
        // both multiplied by that scale. Without this, two texts with different scales could not
        // be compared.
        const auto field = PaintSprite::find(*canvas(), id)->getChildByName<TextField>("text_label");
        const double scale = field->scaleX();
        return QRectF{field->position() + QPointF{TextField::GUTTER, TextField::GUTTER} * scale,
                      QSizeF{field->textWidth(), field->textHeight()} * scale};
    };
    EXPECT_EQ(textOf(8).topLeft(), textOf(7).topLeft());
    EXPECT_NEAR(textOf(8).height() / textOf(7).height(), 127.0 / 85, 0.01);
    EXPECT_NEAR(textOf(8).width() / textOf(7).width(), 127.0 / 85, 0.01);

    choose(Brush::TEXT);
    // The second text starts at y 600, and half its measured height is added to hit the line
    // itself. Ten pixels from the left is still in front of the first letter, hence "x字ab". The
    // size of 127 must survive the edit unchanged.
    tap(onStage({110, 600 + textOf(8).height() / 2}));
    type("x");
    tap({512, 4});
    const Drawn edited = takeSentObject();
    EXPECT_EQ(std::tuple(edited.id, edited.text, edited.thickness), std::tuple(8, "x字ab", 127));
}

TEST_F(DrawingToolsTest, LeavingTheCanvasEndsALineAndATapIsSentToo) {
    enterAndLook();
    press(onStage({300, 300}));
    // The line starts at 300 and gets a point at 100; the move to -100 leaves the canvas and ends
    // it. Coming back to 200 adds nothing, so two points are sent.
    for (const double x : {100, -100, 200})
        move(onStage({x, 300}));
    release(onStage({200, 300}));
    EXPECT_THAT(takeSentObject().points, SizeIs(2));

    tap(onStage({700, 700}));
    EXPECT_THAT(takeSentObject().points, SizeIs(1));
    EXPECT_THAT(shownIds(), SizeIs(2)) << "Both were drawn in the same millisecond, yet their ids differ";
}

TEST_F(DrawingToolsTest, TextsOfOneSecondDifferAndAnEmptiedOneIsDeletedForAll) {
    enterAndLook();
    choose(Brush::TEXT);
    write({200, 200}, "ab");
    const int firstId = takeSentObject().id;
    write({200, 600}, "cd");
    EXPECT_EQ(takeSentObject().id, firstId + 1);
    // A new text finished without any letters leaves no object and sends no record.
    write({900, 900}, "");
    EXPECT_THAT(takeSent(), IsEmpty());

    // The press hits the existing "ab", so writing there edits that object. The record is an ADD
    // under the old id, which replaces the text instead of adding a second one.
    write({206, 220}, "x");
    const Drawn edited = takeSentObject();
    EXPECT_EQ(std::tuple(edited.id, edited.action, edited.text), std::tuple(firstId, PaintConst::ADD, "xab"));

    tap(onStage({206, 220}));
    pressKey('A', Qt::ControlModifier);
    pressKey(KeyEvent::DELETE);
    finishText();
    const Drawn emptied = takeSentObject();
    // The DELETE record still carries the last wording, "xab", although the field was empty when
    // it was finished.
    EXPECT_EQ(std::tuple(emptied.id, emptied.action, emptied.text), std::tuple(firstId, PaintConst::DELETE, "xab"));
    EXPECT_EQ(shownIds(), std::vector{firstId + 1});
}

TEST_F(DrawingToolsTest, TheLongestTextFitsAMessage) {
    enterAndLook();
    choose(Brush::TEXT);
    tap(onStage({200, 200}));
    // Arrives as one composed input of 30,000 characters. No length is fixed here: whatever the
    // field keeps has to be exactly what was sent, so that the author and the class see the same
    // text.
    stage->sendComposition(QString{30'000, u'长'});
    finishText();
    EXPECT_EQ(takeSentObject().text, findAllIn<TextField>(*canvas()).at(0)->text());
}

TEST_F(DrawingToolsTest, EachBrushKeepsItsStyle) {
    enterAndLook();
    // Colour and size are picked for the brush in use on entry. The text brush then gets a size of
    // its own but keeps its orange, and going back to free drawing brings back blue and 20.
    pickColor(5);
    pickSize(3);
    choose(Brush::TEXT);
    pickSize(1);
    write({200, 600}, "a");
    const Drawn text = takeSentObject();
    EXPECT_EQ(std::pair(text.color, text.thickness), std::pair(int{ORANGE}, 16));

    choose(Brush::FREE_DRAW);
    stroke({100, 100}, {500, 100});
    const Drawn line = takeSentObject();
    EXPECT_EQ(std::pair(line.color, line.thickness), std::pair(0x001FFF, 20));
    EXPECT_EQ(pixel(onStage({300, 100})), 0x001FFF);
}

TEST_F(DrawingToolsTest, ADraggedBarOpensItsListsTowardsTheMiddle) {
    enterAndLook();
    const auto bar = findAllIn<PaintDrawBar>(*panel())[0];
    // Gives the direction of each open list, judged by its last item as seen from the handle. The
    // longer axis decides: an offset of (10, -60) reads as "up". The clock is moved on first so
    // that lists have time to open or close.
    const auto openLists = [&] {
        QStringList sides;
        advance(300ms);
        for (const auto& list : bar->children()) {
            if (!list->visible() || list.get() == &bar->handle())
                continue;
            const QPointF side = centreOf(*list->children().back()) - centreOf(bar->handle());
            sides << (std::abs(side.x()) > std::abs(side.y()) ? (side.x() > 0 ? "right" : "left")
                                                              : (side.y() > 0 ? "down" : "up"));
        }
        return sides.join(' ');
    };
    const QPointF start = centreOf(bar->handle());
    drag(start, start + QPointF{8, -8});
    EXPECT_EQ(openLists(), "up") << "Eight pixels are still a tap";

    // Near the upper left corner there is room below and to the right, so the same lists now open
    // "down" and "right". The drag itself also closes the list that was open.
    drag(centreOf(bar->handle()), panel()->localToGlobal({100, 100}));
    EXPECT_EQ(openLists(), "");
    tap(centreOf(bar->handle()));
    EXPECT_EQ(openLists(), "down");
    tap(bar->getChildAt(1)->children()[1]);
    EXPECT_EQ(openLists(), "right");
    EXPECT_EQ(panel()->brushType, Brush::LINE);

    // This press closes the open list and must not leave a dot on the canvas, though a drawing
    // brush is chosen.
    tap({5, 300});
    EXPECT_EQ(openLists(), "");
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(DrawingToolsTest, APresentationOnALargeScreenWorksAtTwiceTheRecordsUnits) {
    showDocument(FileType::PRESENTER_FLASH, {1600, 1200});
    enterAndLook({.sizeClass = 2});
    choose(Brush::LINE);
    stroke({100.5, 200.5}, {300.5, 400.5});
    const auto sent = takeSent();
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].frame, 0);
    // Canvas distances are halved for the record: 100.5 / 2 = 50.25 is sent as 50, and 300.5 / 2 =
    // 150.25 as 150.
    EXPECT_EQ(sent[0].objects[0].points, (QList<QPointF>{{50, 100}, {150, 200}}));
    EXPECT_EQ(sent[0].objects[0].thickness, 2);

    const auto bounds = [&] { return findAllIn<PaintSprite>(*canvas()).at(1)->bounds(); };
    drawings.draw(TEACHER, {.fileId = DOCUMENT, .objects = {{.points = {{300, 100}, {400, 100}}, .thickness = 4}}});
    sync();
    // The way back doubles: the line from 300 to 400 at y 100 becomes 600 to 800 at y 200, and its
    // thickness 4 becomes 8. Half of that on each side gives 596 to 804 and 196 to 204.
    EXPECT_EQ(bounds(), QRectF(596, 196, 208, 8));

    choose(SELECT_BRUSH);
    // Starts on the middle of the teacher's line. Moving it 40 on the canvas is 20 in the record.
    stroke({700, 200}, {740, 200});
    EXPECT_TRUE(isNear(takeSentObject().position, {20, 0}));
    undo();
    EXPECT_EQ(bounds().center(), QPointF(700, 200));
}

} // namespace
} // namespace velquo::test
