/*
 * Follows drawing records between the server, the model and the canvas, through entry, page turns,
 * room changes, outages, clears, undo and selection. A fake teacher draws on the server side while
 * the test acts as the user, and sync lets both sides catch up before anything is compared. Checks
 * look at separate layers: shownIds for the canvas and its stacking order, heldCount and
 * heldObjects for the model, takeSent and the server's log for the traffic. The last two tests
 * compare whole pictures, once for drawing spread over turns and once for everybody in the class
 * reaching the same result.
 */
#include "paint/bars/PaintColorAndLineBar.h"
#include "paint/bars/PaintDockBar.h"
#include "paint/model/PaintModel.h"
#include "paint/tools/Figures.h"
#include "paint/tools/PaintSprite.h"
#include "paint/view/PaintBackgroundView.h"
#include "paint/view/PaintViewEvents.h"
#include "platform/base/Concat.h"
#include "platform/display/Bitmap.h"
#include "platform/events/TurnBudget.h"
#include "support/Scribbles.h"
#include "support/WhiteboardTest.h"

namespace velquo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Adds a teacher who draws squares, stored replies that the test delivers by hand, and views of
// what the model and the undo buttons hold.
class PaintFlowTest : public WhiteboardTest {
protected:
    /// A red square of 200 at (300 x id, 300).
    void teacherDraws(int id, int page = 0, int roomId = 1, PaintConst action = PaintConst::ADD) {
        // Ids 1 and 2 give squares from x 300 to 500 and 600 to 800, so they do not overlap, and
        // (400, 400) is the middle of the first. Tests press there to select it. With DELETE as
        // the action the same record removes the square.
        const QPointF corner{300.0 * id, 300};
        const Drawn square{
            .id = id, .type = Brush::RECTANGE, .action = action, .points = {corner, corner + QPointF{200, 200}}};
        drawings.draw(TEACHER, {.fileId = fileId, .page = page, .objects = {square}}, roomId);
    }

    /// The board's first page as the server holds it for a room: one object.
    void receiveStored(int id, int roomId) {
        // Builds the reply directly instead of letting the server answer, so that a test decides
        // when it comes and which room it belongs to. The body is the file, the page, the number
        // of commands and then the commands themselves.
        const auto stored =
            Message::command(Drawings::LIVE, Drawing{.objects = {{.id = id}}}.payload(), TEACHER, roomId);
        receive(Drawings::STORED_COMMANDS, Payload{}.i32(BOARD).i16(0).i32(1).add(stored.body()));
    }

    // Counts from the start of the test, so a check for "no new request" has to compare with an
    // earlier count.
    std::size_t requestCount() const { return server.received(Drawings::STORED_COMMANDS).size(); }
    // Counts what the model keeps, whether or not the page is on screen. An object taken in twice
    // would show up here even if the canvas hid it.
    std::size_t heldCount(int page) const { return model<PaintModel>().getPaintById(fileId, page).size(); }

    std::pair<int, int> undoAndRedoCounts() const {
        return {findAllIn<VqPaintUndoButton>(*panel())[0]->num(), findAllIn<VqPaintRedoButton>(*panel())[0]->num()};
    }

    /// Every object of the page as the model holds it, in the precision of the wire.
    std::map<int, QString> heldObjects() const {
        // Keyed by id, so the stacking order is not part of this comparison; shownIds covers that.
        // Places are rounded to whole pixels before they are compared.
        std::map<int, QString> objects;
        for (const PaintVO& paint : model<PaintModel>().getPaintById(fileId, 0)) {
            objects[paint.paintId] =
                concat(paint.paintObjectType, " at ", qRound(paint.x), ",", qRound(paint.y), " ", paint.style.color,
                       " ", paint.style.thickness, " ", paint.style.alpha, " ", paint.track.size(), " ", paint.text);
        }
        return objects;
    }
};

TEST_F(PaintFlowTest, EntryAsksTwiceAndShowsThePagesBoardAndObjectsOnce) {
    classroom.files[BOARD].page = 3;
    teacherDraws(1, 3);
    enterAndLook();
    // The page is asked for twice on entry, and both replies contain object 1. The second must not
    // add it again, neither on the canvas nor in the model.
    EXPECT_EQ(requestCount(), 2);
    EXPECT_THAT(shownIds(), ElementsAre(1));
    EXPECT_EQ(heldCount(3), 1);
    const QImage board{VELQUO_APP_DIR "/assets/ui/board/draft5004.jpg"};
    EXPECT_EQ(maxDifference(findAllIn<Bitmap>(*find<PaintBackgroundView>())[0]->bitmapData()->image(), board), 0);

    stroke({100, 900}, {500, 900});
    EXPECT_EQ(takeSent().at(0).page, 3);
}

TEST_F(PaintFlowTest, ALiveStrokeOnAnUnseenPageDoesNotHideItsStoredOnes) {
    teacherDraws(1, 1);
    enterAndLook();
    // This record reaches the model before page 1 has ever been asked for. Having one object there
    // must not make the page count as loaded, or the stored object 1 would be missing after the
    // turn.
    teacherDraws(2, 1);
    sync();
    EXPECT_THAT(shownIds(), IsEmpty());

    turnTo(1);
    EXPECT_THAT(shownIds(), ElementsAre(1, 2));
    EXPECT_EQ(heldCount(1), 2);

    // From here on the page is known in full. Turning away and back has to show it from the model,
    // without another request.
    const std::size_t requests = requestCount();
    turnTo(0);
    turnTo(1);
    EXPECT_THAT(shownIds(), ElementsAre(1, 2));
    EXPECT_EQ(requestCount(), requests);
}

TEST_F(PaintFlowTest, AStrokeDrawnWhileThePageIsOnItsWaySurvives) {
    // Replaces the server's answer with silence, so the page stays on its way until receiveStored
    // delivers it.
    server.on(Drawings::STORED_COMMANDS, [](auto&, const Message&) {});
    enterAndLook();
    stroke({100, 900}, {500, 900});
    const int ownId = takeSentObject().id;

    receiveStored(7, 1);
    // The stored object goes beneath the stroke drawn in the meantime. Replacing the page's
    // contents with the reply would lose that stroke.
    EXPECT_THAT(shownIds(), ElementsAre(7, ownId));
}

TEST_F(PaintFlowTest, ADocumentsPagesKeepTheirOwnObjectsAndCounts) {
    showDocument(FileType::PDF, {800, 600});
    teacherDraws(1, 1);
    enterAndLook();
    stroke({100, 100}, {200, 200});
    // Undo history belongs to the page: page 1 shows no steps, although one was made on page 0,
    // and page 0 has its step again after the return.
    EXPECT_EQ(undoAndRedoCounts(), std::pair(1, 0));

    turnTo(1);
    EXPECT_THAT(shownIds(), ElementsAre(1));
    EXPECT_EQ(undoAndRedoCounts(), std::pair(0, 0));
    turnTo(0);
    EXPECT_THAT(shownIds(), ElementsAre(takeSentObject().id));
    EXPECT_EQ(undoAndRedoCounts(), std::pair(1, 0));
}

TEST_F(PaintFlowTest, DrawingsStayInTheirRoomAndTheirClass) {
    teacherDraws(1);
    teacherDraws(2, 0, 2);
    enterAndLook();
    // Moves the user to room 2, where the teacher has drawn object 2. An empty list of groups
    // further down brings everybody back to room 1.
    classroom.regroup({{SELF}});
    sync();
    EXPECT_THAT(shownIds(), ElementsAre(2));

    // Drawn in room 1 while the user is away in room 2. It can be seen after the return only if
    // the room's drawings are fetched afresh or kept up to date.
    teacherDraws(3);
    classroom.regroup({});
    sync();
    EXPECT_THAT(shownIds(), ElementsAre(1, 3));

    logOut();
    // Logging out empties the model, so the next class does not begin with this one's objects.
    EXPECT_EQ(heldCount(0), 0);
}

TEST_F(PaintFlowTest, EachRoomShowsTheBoardThatIsDecodedAlready) {
    enterAndLook();
    const auto board = [this] { return findAllIn<Bitmap>(*find<PaintBackgroundView>())[0]->bitmapData(); };
    const auto decoded = board();
    classroom.regroup({{SELF}});
    sync();
    classroom.regroup({});
    sync();
    // Compares the bitmap itself, not its looks. The wait is expected to run out: for 500 ms no
    // newly decoded bitmap may take the place of the one from the first room.
    EXPECT_FALSE(waitUntil([&] { return board() != decoded; }, 500ms));
}

TEST_F(PaintFlowTest, ALateReplyFromTheFormerRoomIsNotTakenForTheNewOnes) {
    server.on(Drawings::STORED_COMMANDS, [](auto&, const Message&) {});
    enterAndLook();
    classroom.regroup({{SELF}});
    sync();
    // The reply for room 1 comes when the user is already in room 2. The room in the stored
    // command tells them apart, so 7 is dropped and 8 is shown.
    receiveStored(7, 1);
    receiveStored(8, 2);
    EXPECT_THAT(shownIds(), ElementsAre(8));
}

TEST_F(PaintFlowTest, ARoomWithoutAWhiteboardIsEnteredAllTheSame) {
    classroom.files.erase(BOARD);
    enter();
    // Without a board there is no page to ask for, yet entering goes on and the panel appears.
    EXPECT_EQ(requestCount(), 0);
    EXPECT_TRUE(isShown(*panel()));
}

TEST_F(PaintFlowTest, WhatWasDrawnDuringAnOutageComesAfterIt) {
    teacherDraws(1);
    enterAndLook();
    server.dropClients();
    teacherDraws(2);
    EXPECT_TRUE(waitUntil([&] {
        // Moves the clock on with every check, so that delays measured by it can run out while the
        // test waits for the connection to return.
        Clock::advance(50ms);
        return shownIds() == std::vector{1, 2};
    }));
}

TEST_F(PaintFlowTest, AClearHitsItsOwnPageOnly) {
    enterAndLook();
    stroke({100, 900}, {500, 900});
    drawings.clear(TEACHER, BOARD, 1);
    sync();
    EXPECT_THAT(shownIds(), SizeIs(1));
    EXPECT_EQ(undoAndRedoCounts(), std::pair(1, 0));

    clearPage();
    // File, page and frame; -1 is the frame for a file without frames. Clearing the page also
    // empties its undo history, so the cleared objects cannot be brought back that way.
    EXPECT_EQ(server.waitFor(Drawings::CLEAR).payload, Payload{}.i32(BOARD).i16(0).i16(-1).bytes());
    EXPECT_THAT(shownIds(), IsEmpty());
    EXPECT_EQ(undoAndRedoCounts(), std::pair(0, 0));
}

TEST_F(PaintFlowTest, UndoBringsBackWhatWasMovedRestyledOrDeleted) {
    using enum PaintConst;
    teacherDraws(1);
    enterAndLook();
    // Takes the oldest record sent since the last call and reduces it to operation, action, colour
    // and horizontal shift. The operation is 1 for a direct change or a redo and 3 for an undo.
    const auto sent = [&] {
        const Drawing command = takeSent().at(0);
        const Drawn& object = command.objects.at(0);
        return std::tuple(codeOf(command.operation), object.action, object.color, qRound(object.position.x()));
    };
    choose(SELECT_BRUSH);
    tap(onStage({400, 400}));
    EXPECT_THAT(takeSent(), IsEmpty());
    pickColor(8);
    EXPECT_EQ(sent(), std::tuple(1, ADD, 0x000000, 0));
    stroke({400, 400}, {900, 400});
    // The position is a shift, not a corner: the square begins at 0 and a drag from 400 to 900
    // makes it 500. Its points stay as they were drawn.
    EXPECT_EQ(sent(), std::tuple(1, EDIT, 0x000000, 500));
    deleteSelected();
    EXPECT_EQ(sent(), std::tuple(1, DELETE, 0x000000, 500));
    EXPECT_THAT(shownIds(), IsEmpty());

    // Steps come back in reverse order. The deleted square returns as an ADD at 500, the move goes
    // back to 0, and the last undo restores the red from before the first change.
    undo();
    EXPECT_EQ(sent(), std::tuple(3, ADD, 0x000000, 500));
    undo();
    EXPECT_EQ(sent(), std::tuple(3, EDIT, 0x000000, 0));
    undo();
    EXPECT_EQ(sent(), std::tuple(3, EDIT, 0xFF0000, 0));
    EXPECT_EQ(pixel(onStage({400, 400})), 0xFF0000);
    EXPECT_EQ(undoAndRedoCounts(), std::pair(0, 3));

    redo();
    EXPECT_EQ(sent(), std::tuple(1, ADD, 0x000000, 0));
    // Somebody else removes the square while steps for it are still in the history. Undo and redo
    // must then pass over it, with nothing sent and nothing shown.
    teacherDraws(1, 0, 1, DELETE);
    sync();
    undo();
    redo();
    EXPECT_THAT(takeSent(), IsEmpty()) << "What somebody else has deleted stays deleted";
    EXPECT_THAT(shownIds(), IsEmpty());
}

TEST_F(PaintFlowTest, RemovingAnObjectEndsItsSelectionAndAnyReleaseEndsADrag) {
    teacherDraws(1);
    teacherDraws(2);
    enterAndLook();
    choose(SELECT_BRUSH);
    press(onStage({400, 400}));
    move(onStage({400, 600}));
    // The square disappears in the middle of the drag. The release and the colour picked
    // afterwards then have no object to act on, so neither may send a record.
    teacherDraws(1, 0, 1, PaintConst::DELETE);
    sync();
    release(onStage({400, 800}));
    pickColor(3);
    EXPECT_THAT(takeSent(), IsEmpty());

    // Takes hold of square 2 near its right edge and lets go left of the canvas, a shift of -50 -
    // 790 = -840. The release outside must still end the drag, or the next stroke would move the
    // square again.
    stroke({790, 400}, {-50, 400});
    EXPECT_TRUE(qFuzzyCompare(takeSentObject().position.x(), -840));
    stroke({1000, 1000}, {1200, 1000});
    EXPECT_EQ(qRound(PaintSprite::find(*canvas(), 2)->x()), -840);
}

TEST_F(PaintFlowTest, APageChangeOrAClearEndsTheSelection) {
    teacherDraws(1);
    enterAndLook();
    choose(SELECT_BRUSH);
    tap(onStage({400, 400}));
    // A selection kept across the turn would let the next colour restyle an object on a page that
    // is not in view.
    turnTo(1);
    pickColor(3);
    turnTo(0);
    tap(onStage({400, 400}));
    // The square is selected again on its page, and this time the clear has to end the selection.
    // The colour picked next must not bring the square back.
    drawings.clear(TEACHER, BOARD, 0);
    sync();
    pickColor(4);
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_THAT(shownIds(), IsEmpty());
}

TEST_F(PaintFlowTest, AMovedPointerIsStillOnTopWhenItsPageComesBack) {
    enterAndLook();
    choose(Brush::BATON);
    tap(onStage({900, 900}));
    teacherDraws(1);
    sync();
    choose(SELECT_BRUSH);
    const QPointF grip = centreOf(*PaintSprite::find(*canvas(), BATON_ID));
    // The pointer is dragged onto the square, which was drawn later than the pointer. Moving it
    // puts it on top, and the order has to be kept in the model too, since the page is shown anew
    // after the turns.
    drag(grip, onStage({400, 400}));
    EXPECT_THAT(shownIds(), ElementsAre(1, BATON_ID));
    turnTo(1);
    turnTo(0);
    EXPECT_THAT(shownIds(), ElementsAre(1, BATON_ID));
}

TEST_F(PaintFlowTest, TheToggleHidesCanvasAndPanel) {
    enterAndLook();
    for (const bool shown : {false, true}) {
        raise(PaintEvent{PaintEvent::PAINT_OPEN_OR_CLOSE, shown});
        EXPECT_EQ(isShown(*canvas()), shown);
        EXPECT_EQ(isShown(*panel()), shown);
    }
}

TEST_F(PaintFlowTest, RequestsThatNoControlMakesReachTheServer) {
    enterAndLook();
    // Sent from the panel by the test, standing in for a control. The last number in the request
    // is the page asked for, and the canvas then stands on page 4. Just the start of the payload
    // is compared.
    panel()->dispatchEvent(PaintViewEvent{PaintViewEvent::PAINT_BG_CHANGE, 4});
    EXPECT_TRUE(server.waitFor({4, 3}).payload.startsWith(Payload{}.i32(BOARD).i8(0).i16(6).i16(0).i16(4).bytes()));
    EXPECT_EQ(canvas()->filePage(), 4);

    // The event's last argument comes first on the wire, as one byte, followed by both coordinates
    // in single precision.
    canvas()->dispatchEvent(BatonPosEvent{BatonPosEvent::SEND_BATON_POINT_DATA, {1.5, 2}, 1});
    EXPECT_EQ(server.waitFor({7, 12}).payload, Payload{}.i8(1).f32(1.5).f32(2).bytes());
}

TEST_F(PaintFlowTest, AbsurdRecordsDoNoHarm) {
    enterAndLook();
    const double infinity = std::numeric_limits<double>::infinity();
    Drawing drawing;
    for (const Brush type : {Brush::LINE, Brush::RECTANGE, Brush::FREE_DRAW, Brush::CIRCLE, Brush::ARROW,
                             Brush::FOLLOW_FRAME, Brush::ECLIPESE}) {
        for (const double value : {NOT_A_NUMBER, infinity, -3e38}) {
            // The size before the push serves as the id, giving 0 to 20 for seven types with three
            // values each. It also decides the position: even ids stay at 0 and odd ones are
            // shifted by the extreme value.
            drawing.objects.push_back({.id = static_cast<int>(drawing.objects.size()),
                                       .type = type,
                                       .points = {{value, 5}, {700, -value}},
                                       .position = {drawing.objects.size() % 2 == 0 ? 0 : value, 0},
                                       .thickness = -56,
                                       .alphaPercent = -7 + 900 * (value > 0)});
        }
    }
    drawing.objects.push_back({.id = 50, .type = Brush::TEXT, .position = {infinity, 0}, .text = "a", .thickness = -1});
    drawing.objects.push_back({.id = 53, .type = Brush::TEXT, .text = QString{65'535, u'w'}, .thickness = 127});
    std::mt19937 random{3};
    drawing.objects.push_back({.id = 51, .points = scribble(random, {2048, 1536}, 100'000), .alphaPercent = 50});
    Drawn zigzag{.id = 52, .thickness = 127};
    std::generate_n(std::back_inserter(zigzag.points), 100'000,
                    [&] { return QPointF(random() % 2048, random() % 1536); });
    drawing.objects.push_back(zigzag);
    drawings.draw(TEACHER, drawing);
    drawings.draw(TEACHER, {.fileId = 12345, .objects = {{}}});
    sync();
    // There are 21 shapes and four more records, 25 in all. The three of type ECLIPESE are not
    // shown, which leaves 22.
    EXPECT_THAT(shownIds(), SizeIs(22)) << "All but the type without a tool";
    // A record for a file that is not open is still kept by the model, though nothing of it
    // appears on the canvas.
    EXPECT_EQ(model<PaintModel>().getPaintById(12345, 0).size(), 1);

    choose(SELECT_BRUSH);
    tap(onStage({1000, 700}));
    drawings.clear(TEACHER, BOARD, 0);
    sync();
    // After the clear the bright board has to show again at a spot where the selected object had
    // been, so neither the object nor its selection may leave anything behind.
    EXPECT_GT(qBlue(pixel(onStage({1000, 700}))), 200);
}

TEST_F(PaintFlowTest, ALargeDrawingIsDrawnAPartATurnAndEndsAsIfDrawnAtOnce) {
    enterAndLook();
    std::mt19937 random{5};
    std::uniform_real_distribution<double> x{0, 1700}, y{0, 1300};
    Drawing many;
    for (int id = 1; id <= 40; ++id) {
        const QPointF corner{x(random), y(random)};
        many.objects.push_back({.id = id,
                                .type = Brush::RECTANGE,
                                .points = {corner, corner + QPointF{300, 200}},
                                .color = 0x110000 * (id % 16) + 0x37,
                                .alphaPercent = 60});
    }
    // Lines so long that each is painted over several turns too.
    for (const auto& [id, alphaPercent] : {std::pair{10, 100}, std::pair{20, 60}}) {
        // Ids start at 1 and the list at 0, so object 10 is found at index 9.
        Drawn& line = many.objects[id - 1];
        line.type = Brush::FREE_DRAW;
        line.points = QList<QPointF>{scribble(random, {900, 700}, 600).translated(300, 200)};
        line.thickness = 40;
        line.alphaPercent = alphaPercent;
    }
    // Texts, which are read and laid out in steps of their own before their part is painted.
    for (const int id : {5, 25}) {
        Drawn& text = many.objects[id - 1];
        text.type = Brush::TEXT;
        text.position = text.points.front();
        text.points.clear();
        // The second character takes two UTF-16 units, which makes a cut in the middle of a pair
        // visible in the final picture.
        text.text = QString("字😀a").repeated(40);
        text.thickness = 10;
    }
    // Changes to objects that are still to be drawn when they come.
    const Drawing later{
        .objects = {{.id = 38,
                     .type = Brush::RECTANGE,
                     .action = PaintConst::EDIT,
                     .points = {{0, 0}, {500, 500}},
                     .color = 0x00FF00},
                    {.id = 39, .type = Brush::RECTANGE, .action = PaintConst::DELETE, .points = {{0, 0}, {1, 1}}}}};
    const QRect board = QRectF{onStage({0, 0}), onStage({2048, 1536})}.toRect();
    const auto drawBoth = [&] {
        drawings.draw(TEACHER, many);
        drawings.draw(TEACHER, later);
        sync();
        // Having received the records is not enough, as painting can go on for several turns after
        // sync.
        ASSERT_TRUE(waitUntil([&] { return !canvas()->isDrawing(); }));
    };

    drawBoth();
    std::vector<int> expectedIds(40);
    std::iota(expectedIds.begin(), expectedIds.end(), 1);
    // Object 39 is deleted by the later command, so 39 of the 40 ids remain. Object 38 is edited
    // but keeps its place in the order.
    std::erase(expectedIds, 39);
    ASSERT_EQ(shownIds(), expectedIds);
    const QImage atOnce = picture().copy(board);

    drawings.clear(TEACHER, BOARD, 0);
    sync();
    // With no time allowed per turn, each turn does as little as it can. The same drawing is then
    // spread as widely as possible, to be compared with the picture taken under the usual
    // allowance.
    TurnBudget::setAllowance(TurnBudget::Allowance::zero());
    std::vector<int> shownAtFirst;
    // Records the shown objects at the first report of finished drawing and ignores later ones.
    // Finding some of the 40 but not all proves that painting was split.
    const Listener noteShown = [&](Event&) {
        if (shownAtFirst.empty())
            shownAtFirst = shownIds();
    };
    bus().addEventListener(PaintEvent::PAINT_DRAW_COMPLETE, noteShown);
    drawBoth();
    bus().removeEventListener(PaintEvent::PAINT_DRAW_COMPLETE, noteShown);
    EXPECT_GT(shownAtFirst.size(), 0);
    EXPECT_LT(shownAtFirst.size(), 40) << "Not drawn in one turn";
    EXPECT_EQ(shownIds(), expectedIds);
    EXPECT_EQ(maxDifference(picture().copy(board), atOnce), 0);

    // A clear wins over what is still to be drawn.
    drawings.draw(TEACHER, many);
    // Comes while most objects are still waiting to be painted. The clear has to drop that waiting
    // work too, or objects would appear on the emptied page.
    drawings.clear(TEACHER, BOARD, 0);
    sync();
    EXPECT_FALSE(canvas()->isDrawing());
    EXPECT_THAT(shownIds(), IsEmpty());
}

TEST_F(PaintFlowTest, AuthorWatcherAndLateJoinerAgreeAfterARandomRun) {
    enterAndLook();
    // A fixed seed makes the run repeat its choices, so that a failure can be followed up.
    std::mt19937 random{11};
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    const auto anywhere = [&] { return QPointF(500 + below(900), 100 + below(1000)); };
    const auto use = [&](Brush brush) {
        if (panel()->brushType != brush)
            choose(brush);
    };
    /// Presses some object where it has ink, and gives that point.
    const auto selectSomething = [&]() -> std::optional<QPointF> {
        use(SELECT_BRUSH);
        for (int attempt = 0; attempt < 3000; ++attempt) {
            const QPointF point = anywhere();
            if (isOnScreen(onStage(point)) && displayTouched(stage->nodeAt(onStage(point)).get())) {
                tap(onStage(point));
                return point;
            }
        }
        return {};
    };
    const auto drawShape = [&] {
        use(std::array{Brush::FREE_DRAW, Brush::LINE, Brush::ARROW, Brush::RECTANGE, Brush::CIRCLE}[below(5)]);
        const QPointF from = anywhere();
        stroke(from, anywhere());
    };
    // One of ten entries is chosen at each step. The shape action is listed twice, so it comes up
    // twice as often as the others and the later actions have objects to work on.
    const std::vector<std::function<void()>> actions{
        drawShape,
        drawShape,
        [&] { use(Brush::TEXT), write(anywhere(), "文字 text"); },
        [&] { use(Brush::BATON), tap(onStage(anywhere())); },
        [&] { use(Brush::FOLLOW_FRAME), stroke({600, 200}, anywhere()); },
        [&] {
            if (const auto point = selectSomething())
                stroke(*point, anywhere());
        },
        [&] {
            // The pointer and the spotlight have no colour.
            if (selectSomething() && findAllIn<PaintColorAndLineBar>(*panel())[0]->visible())
                pickColor(below(9));
        },
        [&] {
            if (selectSomething())
                deleteSelected();
        },
        [&] {
            // Counts down to 0 inclusive, so a draw of 0 to 3 means one to four undos.
            for (int count = below(4); count >= 0; --count)
                undo();
        },
        [&] { redo(), redo(); },
    };
    for (int step = 0; step < 140; ++step) {
        actions[below(actions.size())]();
        // A clear early in the run leaves 109 steps to fill the page again, and it puts a clear
        // into the recorded traffic that the watcher must follow as well.
        if (step == 30)
            clearPage();
    }
    // Ends the run on the same brush whatever the last step used, and waits for the traffic before
    // the author's state is taken as the reference.
    choose(Brush::FREE_DRAW);
    sync();
    const auto authorsIds = shownIds();
    const auto authorsObjects = heldObjects();
    const QImage authorsPicture = canvasPicture();
    // A copy made at this point, so the requests and clears that follow are not replayed to the
    // watcher.
    const auto traffic = server.received();
    // Guards the comparison: an almost empty page would agree with anything.
    ASSERT_GT(authorsIds.size(), 10);
    savePicture("paint-random");

    const auto expectTheSame = [&](const char* who) {
        SCOPED_TRACE(who);
        EXPECT_EQ(shownIds(), authorsIds);
        EXPECT_EQ(heldObjects(), authorsObjects);
        // The wire rounds places to single precision.
        EXPECT_LE(maxDifference(canvasPicture(), authorsPicture), 8);
    };
    turnTo(1);
    turnTo(0);
    expectTheSame("the author, back on the page");

    logOut();
    // Another user enters and receives the drawings as the server has stored them, without having
    // seen any of the live commands.
    enterAndLook({.userId = 6});
    expectTheSame("the late joiner");

    // The watcher starts from an empty page and gets the recorded commands one by one in their
    // first order. The clears are needed too, since without them objects from before step 30 would
    // remain.
    drawings.clear(TEACHER, BOARD, 0);
    sync();
    ASSERT_THAT(shownIds(), IsEmpty());
    for (const Message& message : traffic) {
        if (message.id == Drawings::LIVE || message.id == Drawings::CLEAR)
            server.forward(message);
    }
    sync();
    expectTheSame("the watcher");
}

} // namespace
} // namespace velquo::test
