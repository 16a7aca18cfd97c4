/*
 * Prepares a class at the whiteboard or a document, and works the client's drawing tools by
 * tapping their buttons. `fileId` ties the helpers together: the canvas and the tool panel are
 * looked up by it, so it decides which file is drawn on, picked for and examined. It has to be
 * settled before entering, as `showDocument` does. What the client sends is read back from the
 * server's record, where `sentCount_` marks how far a test has read.
 */
#include "support/WhiteboardTest.h"

#include "paint/bars/PaintColorAndLineBar.h"
#include "paint/bars/PaintDockBar.h"
#include "paint/bars/PaintDrawBar.h"
#include "paint/tools/PaintSprite.h"
#include "paint/view/PaintBackgroundView.h"
#include "platform/base/Concat.h"
#include "platform/display/Bitmap.h"
#include "session/alert/AlertEvent.h"
#include "ui/VqButton.h"

namespace velquo::test {

WhiteboardTest::WhiteboardTest() {
    classroom.rooms[1].tab = TopTabType::TAB_BLACKBOARD;
    classroom.expected[SELF] = {.id = SELF, .rights = bits(UserAuthType::CHITCHAT, UserAuthType::DRAWING)};
}

void WhiteboardTest::showDocument(FileType type, QSize pageSize) {
    fileId = DOCUMENT;
    const QByteArray page = pictureFile(pageSize, Qt::white, "jpg");
    for (int index = 0; index < 3; ++index) {
        nginx.serve(concat(FILES, "77/doc/", index, ".jpg"), page);
        nginx.serve(concat(FILES, "77/doc/image/file/2@", index, "_0.jpg"), page);
    }
    classroom.files[DOCUMENT] = {.id = DOCUMENT,
                                 .type = type,
                                 .path = "doc/file.jpg",
                                 .remoteUrl = nginx.httpUrl(concat(FILES, "77/doc/file.jpg")),
                                 .status = codeOf(FileStatus::OPEN),
                                 .pageCount = 3,
                                 .frame = 0,
                                 .frameCounts = "1,1,1"};
    classroom.rooms[1].tab = TopTabType::TAB_DOCUMENT;
    classroom.rooms[1].documentId = DOCUMENT;
}

void WhiteboardTest::enterAndLook(const Launch& options) {
    enter(options);
    const auto hasPicture = [this] {
        // The board has a background view of its own, whereas a document's page is looked for in
        // the first child beside its canvas.
        const Node& ground = fileId == BOARD ? *find<PaintBackgroundView>() : *canvas()->parent()->getChildAt(0);
        // Only a bitmap wider than 300 counts as the background, so a smaller picture does not end
        // the wait. A narrower page given to `showDocument` could therefore let it time out.
        return std::ranges::any_of(findAllIn<Bitmap>(ground), [](const auto& bitmap) { return bitmap->width() > 300; });
    };
    ASSERT_TRUE(waitUntil(hasPicture));
    // A page of many objects is drawn over several turns.
    ASSERT_TRUE(waitUntil([this] { return !canvas()->isDrawing(); }));
    advance(1s);
}

void WhiteboardTest::turnTo(int page) {
    const int pageCount = classroom.files[fileId].pageCount;
    Payload state;
    state.i32(fileId).i8(codeOf(FileStatus::OPEN)).i16(pageCount).i16(1).i16(page).i16(0).f32(0).i32(TEACHER).utf({});
    receive({4, 3}, state);
}

// Throws instead of returning null, so callers such as `onStage` can use the result without a
// check.
std::shared_ptr<PaintView> WhiteboardTest::canvas() const {
    for (const auto& canvas : findAll<PaintView>()) {
        if (canvas->fileId() == fileId)
            return canvas;
    }
    throw std::logic_error{"The file has no canvas"};
}

std::shared_ptr<PaintToolView> WhiteboardTest::panel() const {
    for (const auto& panel : findAll<PaintToolView>()) {
        if (panel->fileId() == fileId)
            return panel;
    }
    throw std::logic_error{"The file has no tool panel"};
}

std::vector<int> WhiteboardTest::shownIds() const {
    std::vector<int> ids;
    for (const auto& display : findAllIn<PaintSprite>(*canvas()))
        ids.push_back(display->paint().paintId);
    return ids;
}

// Draws at half size: the point (200, 100) of the canvas is the pixel (100, 50) of the picture.
QImage WhiteboardTest::canvasPicture() const {
    BitmapData data{canvas()->uiWidth() / 2, canvas()->uiHeight() / 2, 0xFFFFFFFF};
    data.draw(*canvas(), QTransform::fromScale(0.5, 0.5));
    return data.image();
}

// Hidden nodes of that name are passed over, so a null result means that no open list offers the
// item.
std::shared_ptr<Node> WhiteboardTest::listItem(const QString& name) const {
    for (const auto& node : findAllIn<Node>(*panel())) {
        if (node->name() == name && isShown(*node))
            return node;
    }
    return nullptr;
}

void WhiteboardTest::tapListItem(const QString& name) {
    advance(300ms);
    const auto item = listItem(name);
    ASSERT_TRUE(item) << name.toStdString() << " is in no open list";
    tap(item);
}

void WhiteboardTest::choose(Brush brush) {
    // Each entry is the path of taps that leads to a brush. A line takes two: "t6Mc" first, then
    // "t5Mc" from what that opens. A brush without an entry makes `at` throw.
    static const std::map<Brush, QStringList> taps{
        {SELECT_BRUSH, {"t1Mc"}},          {Brush::BATON, {"t8Mc"}},
        {Brush::FREE_DRAW, {"t7Mc"}},      {Brush::ARROW, {"t9Mc"}},
        {Brush::TEXT, {"t2Mc"}},           {Brush::FOLLOW_FRAME, {"t3Mc"}},
        {Brush::LINE, {"t6Mc", "t5Mc"}},   {Brush::RECTANGE, {"t6Mc", "t51Mc"}},
        {Brush::CIRCLE, {"t6Mc", "t52Mc"}}};
    tap(centreOf(findAllIn<PaintDrawBar>(*panel()).front()->handle()));
    for (const QString& name : taps.at(brush))
        tapListItem(name);
}

void WhiteboardTest::openColorBar(const QString& item) {
    // An item that already shows is tapped directly, without touching the bar first.
    if (!listItem(item))
        tap(findAllIn<PaintColorAndLineBar>(*panel()).front()->getChildByName("focusContainer"));
    tapListItem(item);
}

void WhiteboardTest::pickColor(int index) {
    // The index counts from zero and the names from one, so index 0 taps "c1Mc".
    openColorBar(concat("c", index + 1, "Mc"));
}

void WhiteboardTest::pickSize(int index) {
    openColorBar(concat("l", index + 1, "Mc"));
}

void WhiteboardTest::undo() {
    tap(findAllIn<VqPaintUndoButton>(*panel()).front());
}

void WhiteboardTest::redo() {
    tap(findAllIn<VqPaintRedoButton>(*panel()).front());
}

void WhiteboardTest::clearPage() {
    // Recording has to start before the tap that opens the alert. `alerts` is a reference, so it
    // also sees what arrives later.
    const auto& alerts = record<AlertEvent>(AlertEvent::OPEN);
    tap(findAllIn<VqButton>(*findAllIn<PaintDockBar>(*panel()).front()).back());
    ASSERT_EQ(alerts.size(), 1);
    // Stands in for the user's answer: the alert is closed and the callback of its first choice is
    // called by hand.
    raise(AlertEvent{AlertEvent::CLOSE});
    alerts.front().vo.typeArr.front().callBack();
    sync();
}

void WhiteboardTest::write(QPointF point, const QString& text) {
    tap(onStage(point));
    type(text);
    finishText();
}

void WhiteboardTest::finishText() {
    const auto dock = findAllIn<PaintDockBar>(*panel()).front();
    // The spot is in the middle of the dock bar, 4 units below its top edge; for a bar 200 wide
    // that is (100, 4).
    tap(dock->localToGlobal({dock->uiWidth() / 2.0, 4}));
}

void WhiteboardTest::deleteSelected() {
    for (const auto& button : findAllIn<VqButton>(*canvas())) {
        // Visibility is checked as each button's turn comes, so the effect of an earlier tap is
        // taken into account.
        if (isShown(*button))
            tap(button);
    }
}

std::vector<Drawing> WhiteboardTest::takeSent() {
    // Syncing first lets commands that are still on their way reach the server before they are
    // counted.
    sync();
    const auto messages = server.received(Drawings::LIVE);
    std::vector<Drawing> commands;
    // The record holds all messages since the start. With five in it and `sentCount_` at 3, the
    // messages at 3 and 4 are returned and the count ends at 5.
    for (; sentCount_ < messages.size(); ++sentCount_)
        commands.push_back(Drawing::read(messages[sentCount_]));
    return commands;
}

Drawn WhiteboardTest::takeSentObject() {
    // This takes everything unread, so the commands are used up even when the check below throws.
    const auto commands = takeSent();
    if (commands.size() != 1 || commands.front().objects.size() != 1)
        throw std::logic_error{concat("Expected one object, but got ", commands.size(), " commands").toStdString()};
    return commands.front().objects.front();
}

} // namespace velquo::test
