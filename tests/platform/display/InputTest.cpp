/*
 * Checks how touches, gestures, the input method and real window events reach the nodes. Most
 * tests drive the stage directly with points and compare the recorded event types in order. The
 * two-finger test feeds a TouchReader with whole sets of fingers, the input method test sends Qt
 * events to a window's widget, and the last one uses a real X display. Expected positions are in
 * stage coordinates unless a node's own position is read.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/TouchReader.h"
#include "platform/display/Window.h"
#include "platform/text/TextField.h"
#include "support/StageTest.h"
#include "support/VirtualScreen.h"
#include "support/Waiting.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QWidget>

namespace velquo::test {
namespace {

class InputTest : public StageTest {
protected:
    // Listening on a parent also records what bubbles up from its children, so one list shows the
    // order across all of them.
    void record(Node& node) {
        for (const EventType type : {PointerEvent::PRESS, PointerEvent::MOVE, PointerEvent::RELEASE,
                                     PointerEvent::CLICK, PointerEvent::OUT, PointerEvent::ROLL_OUT})
            node.addEventListener(type, [this](Event& event) { heard.push_back(event.type()); });
    }

    std::shared_ptr<TextField> addInput(QPointF position) {
        const auto field = stage->addChild(make<TextField>());
        field->setType(TextFieldType::INPUT);
        field->setPosition(position);
        return field;
    }

    using Types = std::vector<EventType>;
    Types heard;
};

TEST_F(InputTest, HitsFollowShapes) {
    const auto sprite = stage->addChild(make<Sprite>());
    Graphics& pen = sprite->addChild(make<Shape>())->graphics();
    // An alpha of 0 is invisible but still takes hits. The square lies in the same fill as the
    // circle and cuts a hole from 40 to 60, which is why (50, 50) misses.
    pen.beginFill(0, 0);
    pen.drawCircle(50, 50, 50);
    pen.drawRect(40, 40, 20, 20);
    pen.endFill();
    pen.lineStyle(10, 0, 0);
    pen.moveTo(200, 0);
    pen.lineTo(300, 100);
    sprite->addChild(make<Bitmap>(std::make_shared<BitmapData>(20, 20)))->setY(200);

    // The slanted line reaches 5 to each side: (253, 50) is about 2 away from it and hits, while
    // (260, 50) is about 7 away and misses. (302, 102) lies past the end of the line, within its
    // round cap.
    for (const QPointF hit : {QPointF{50, 10}, {253, 50}, {302, 102}, {10, 210}})
        EXPECT_EQ(stage->nodeAt(hit), sprite) << testing::PrintToString(hit);
    for (const QPointF miss : {QPointF{5, 5}, {50, 50}, {260, 50}, {25, 210}})
        EXPECT_EQ(stage->nodeAt(miss), stage) << testing::PrintToString(miss);

    // The mask limits hits as well as painting: the circle lies inside it, the line at (253, 50)
    // outside.
    sprite->setMask(makeBox({0, 0, 100, 100}));
    EXPECT_EQ(stage->nodeAt({50, 10}), sprite);
    EXPECT_EQ(stage->nodeAt({253, 50}), stage);
}

TEST_F(InputTest, SwitchesPassTheTouchDownOrUp) {
    const auto group = stage->addChild(make<Sprite>());
    const auto lower = group->addChild(makeBox({0, 0, 50, 50}));
    const auto upper = group->addChild(makeBox({0, 0, 100, 100}));
    EXPECT_EQ(stage->nodeAt({10, 10}), upper);

    // A node with the mouse disabled lets the touch through to the sibling beneath it. At (90, 90)
    // there is no such sibling, so the parent takes it.
    upper->setMouseEnabled(false);
    EXPECT_EQ(stage->nodeAt({10, 10}), lower);
    EXPECT_EQ(stage->nodeAt({90, 90}), group);

    group->setMouseChildren(false);
    EXPECT_EQ(stage->nodeAt({10, 10}), group);
    group->setVisible(false);
    EXPECT_EQ(stage->nodeAt({10, 10}), stage);
}

TEST_F(InputTest, AFingerPressesMovesAndLeaves) {
    const auto group = stage->addChild(make<Sprite>());
    group->addChild(makeBox({0, 0, 50, 50}));
    group->addChild(makeBox({50, 0, 50, 50}));
    record(*group);

    // Moving without a finger down raises nothing, so the record starts with the tap. Lifting the
    // finger also ends hovering, hence the OUT and ROLL_OUT after the click.
    move({20, 20});
    tap({10, 10});
    EXPECT_EQ(std::exchange(heard, {}), (Types{PointerEvent::PRESS, PointerEvent::RELEASE, PointerEvent::CLICK,
                                               PointerEvent::OUT, PointerEvent::ROLL_OUT}));
    // The two steps end at (70, 10) and (130, 10). The first crosses to the second box, giving OUT
    // and MOVE; the second leaves the group, giving OUT and ROLL_OUT. The release happens outside
    // and is not heard here.
    drag({10, 10}, {130, 10}, 2);
    EXPECT_EQ(heard, (Types{PointerEvent::PRESS, PointerEvent::OUT, PointerEvent::MOVE, PointerEvent::OUT,
                            PointerEvent::ROLL_OUT}));
}

TEST_F(InputTest, DragsWithinLimitsInTheParentsCoordinates) {
    const auto slider = stage->addChild(make<Sprite>());
    slider->setPosition(100, 300);
    slider->setRotation(270);
    const auto thumb = slider->addChild(makeBox({0, 0, 20, 20}));
    // The limits are in the slider's coordinates, where x runs up the screen after the turn.
    // Pressing at (105, 295) is (5, 5) there and moving to (150, 255) is (45, 50), so the thumb
    // goes 40 along x while y is held at 0.
    thumb->addEventListener(PointerEvent::PRESS, [&] { thumb->startDrag(QRectF{0, 0, 100, 0}); });

    press({105, 295});
    move({150, 255});
    EXPECT_EQ(thumb->position(), QPointF(40, 0));
    // This asks for 295 along x and is held at 100.
    move({150, 0});
    EXPECT_EQ(thumb->position(), QPointF(100, 0));
    thumb->stopDrag();
    release({105, 295});
    EXPECT_EQ(thumb->position(), QPointF(100, 0));
}

TEST_F(InputTest, TwoFingersPinchOrSwipeAndClickNothing) {
    const auto page = stage->addChild(makeBox({0, 0, 800, 600}));
    record(*page);
    double zoom = 1;
    QPoint swipe;
    stage->addEventListener(GestureEvent::ZOOM, [&](GestureEvent& event) { zoom *= event.scaleX; });
    stage->addEventListener(GestureEvent::SWIPE, [&](GestureEvent& event) { swipe = event.direction; });
    TouchReader reader{stage->pointer()};
    // Each moment lists all the fingers that are down; an empty one means that the last was
    // lifted.
    const auto touch = [&](const std::vector<std::vector<QPointF>>& moments) {
        for (const auto& fingers : moments)
            reader.update(fingers);
    };

    // The fingers are 100, 140 and 200 apart, and the factors 1.4 and 200/140 multiply to 2. The
    // finger left at (9, 9) must not start a new press.
    touch({{{300, 300}}, {{300, 300}, {400, 300}}, {{280, 300}, {420, 300}}, {{250, 300}, {450, 300}}, {{9, 9}}, {}});
    EXPECT_DOUBLE_EQ(zoom, 2);
    EXPECT_EQ(swipe, QPoint());
    // Both fingers go 200 to the left while their distance changes by only 2, so this counts as a
    // swipe and leaves the zoom as it was.
    touch({{{300, 300}, {400, 300}}, {{100, 310}, {202, 310}}, {}});
    EXPECT_DOUBLE_EQ(zoom, 2);
    EXPECT_EQ(swipe, QPoint(-1, 0));
    EXPECT_EQ(heard, (Types{PointerEvent::PRESS, PointerEvent::RELEASE, PointerEvent::OUT, PointerEvent::ROLL_OUT}));
}

TEST_F(InputTest, TheInputMethodKeepsEnterWhileItComposes) {
    const Window window{stage, "Input method"};
    const auto field = addInput({200, 100});
    int enters = 0;
    stage->addEventListener(KeyEvent::KEY_DOWN, [&](KeyEvent& key) { enters += key.keyCode == KeyEvent::ENTER; });
    // The named rvalue reference can have its address taken, which lets temporaries be passed.
    // sendEvent() returns after handling, so the checks can follow at once.
    const auto send = [&](QEvent&& event) { QApplication::sendEvent(&window.widget(), &event); };

    tap(field);
    EXPECT_TRUE(window.widget().testAttribute(Qt::WA_InputMethodEnabled));
    // Text that is still being composed makes Enter belong to the input method, so the stage must
    // not hear it. After the commit below, the same key gets through.
    send(QInputMethodEvent{"ni hao", {}});
    send(QKeyEvent{QEvent::KeyPress, Qt::Key_Return, {}, "\r"});
    EXPECT_EQ(enters, 0);
    EXPECT_TRUE(field->bounds().intersects(window.widget().inputMethodQuery(Qt::ImCursorRectangle).toRect()));

    QInputMethodEvent commit;
    commit.setCommitString("你好");
    send(std::move(commit));
    send(QKeyEvent{QEvent::KeyPress, Qt::Key_Return, {}, "\r"});
    EXPECT_EQ(field->text(), "你好");
    EXPECT_EQ(enters, 1);

    tap({5, 5});
    EXPECT_FALSE(window.widget().testAttribute(Qt::WA_InputMethodEnabled));
}

/// A process has one platform for life, so this test starts itself again on a virtual screen.
TEST_F(InputTest, ARealWindowTakesMouseAndKeysAndShowsChinese) {
    if (QGuiApplication::platformName() != "xcb") {
        const VirtualScreen screen;
        QProcess self;
        self.setProcessEnvironment(screen.environment());
        self.setProcessChannelMode(QProcess::MergedChannels);
        // The filter has to match this test and no other, since the output is searched for exactly
        // one passed test. Rename both together. The child has to come up on xcb, or it would take
        // this branch again.
        self.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=InputTest.ARealWindow*"});
        ASSERT_TRUE(self.waitForFinished(120'000));
        const QByteArray output = self.readAll();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return;
    }
    XClient screen{qEnvironmentVariable("DISPLAY")};
    Window window{stage, "Real window"};
    const auto box = stage->addChild(makeBox({10, 10, 50, 50}));
    box->addEventListener(PointerEvent::PRESS, [&] { box->startDrag(); });
    box->addEventListener(PointerEvent::RELEASE, [&] { box->stopDrag(); });
    const auto field = addInput({300, 10});
    field->setDefaultTextFormat({.size = 24});
    field->setText("课堂");
    std::vector<int> keys;
    double zoom = 1;
    stage->addEventListener(KeyEvent::KEY_DOWN, [&](KeyEvent& key) { keys.push_back(key.keyCode); });
    stage->addEventListener(GestureEvent::ZOOM, [&](GestureEvent& event) { zoom *= event.scaleX; });
    window.show();
    // X sends keys to the focused window, so nothing may be typed before this succeeds.
    ASSERT_TRUE(screen.focusWindow("Real window"));

    screen.xdotool({"key", "Prior", "Escape"});
    // Input passes through the X server and arrives at some later time, so the results are waited
    // for rather than read at once.
    EXPECT_TRUE(waitUntil([&] { return keys == std::vector{KeyEvent::PAGE_UP, KeyEvent::BACK}; }));
    // Button 4 is the wheel turned up; with Ctrl held it zooms in.
    screen.xdotool({"keydown", "ctrl", "click", "4", "keyup", "ctrl"});
    EXPECT_TRUE(waitUntil([&] { return zoom > 1; }));
    screen.drag({20, 20}, {120, 220});
    EXPECT_TRUE(waitUntil([&] { return box->position() == QPointF{110, 210}; }));
    // The click lands to the right of the two characters, which puts the caret behind them, so the
    // typed text is appended.
    screen.click({390, 25});
    screen.type("Hi!");
    EXPECT_TRUE(waitUntil([&] { return field->text() == "课堂Hi!"; })) << field->text().toStdString();

    EXPECT_TRUE(waitUntil([&] { return maxDifference(screen.screenshot(), picture()) == 0; }));
    // A font without these characters would show the same box twice.
    const auto glyph = [&](int index) {
        // Character bounds are relative to the field, so they are moved by its position to cut
        // them out of the stage's picture.
        return picture().copy(field->getCharBoundaries(index)->translated(field->position()).toRect());
    };
    EXPECT_GT(maxDifference(glyph(0), glyph(1)), 200);
}

} // namespace
} // namespace velquo::test
