/*
 * Drives a stage by pointer, keys and clock, and reads back its picture. Presses, moves, releases,
 * single keys and clock steps each end with settle, so what they posted has run before the test
 * looks; taps, drags and typing are built from them.
 */
#include "support/StageTest.h"

#include "support/Waiting.h"

#include <QDir>

namespace velquo::test {

void StageDriver::advance(Seconds time) {
    // Work that is already posted runs at the old time, before the clock moves.
    settle();
    Clock::advance(time);
    settle();
}

void StageDriver::press(QPointF point) {
    // A point beside the screen fails the test but is still pressed; move and release accept such
    // points.
    EXPECT_TRUE(isOnScreen(point)) << "A finger cannot press beside the screen, at " << point.x() << ", " << point.y();
    stage->pointer().press(point);
    settle();
}

void StageDriver::move(QPointF point) {
    stage->pointer().move(point);
    settle();
}

void StageDriver::release(QPointF point) {
    stage->pointer().release(point);
    settle();
}

void StageDriver::tap(QPointF point) {
    press(point);
    release(point);
}

void StageDriver::drag(QPointF from, QPointF to, int steps) {
    press(from);
    // The last move lands on the end point: from 0 to 80 in 8 steps it goes 10, 20 and on to 80.
    for (int step = 1; step <= steps; ++step)
        move(from + (to - from) * step / steps);
    release(to);
}

void StageDriver::type(const QString& text) {
    for (const char32_t character : text.toUcs4()) {
        // Only ASCII letters and digits get a key code, that of the capital: "a" is sent as code
        // 65 with the text "a", a comma as code 0 with its text.
        const bool hasCode = character < 128 && QChar::isLetterOrNumber(character);
        if (character == '\n')
            pressKey(KeyEvent::ENTER);
        else
            pressKey(hasCode ? static_cast<int>(QChar::toUpper(character)) : 0, {}, QString::fromUcs4(&character, 1));
    }
}

void StageDriver::pressKey(int keyCode, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Down and up go out back to back, and what either posted runs after both.
    for (const EventType type : {KeyEvent::KEY_DOWN, KeyEvent::KEY_UP}) {
        KeyEvent event{type, keyCode, text};
        event.ctrlKey = modifiers.testFlag(Qt::ControlModifier);
        event.shiftKey = modifiers.testFlag(Qt::ShiftModifier);
        stage->sendKey(event);
    }
    settle();
}

QImage StageDriver::picture() {
    stage->render();
    return stage->image();
}

Rgb StageDriver::pixel(QPointF point) {
    // Drops the alpha byte, so the result compares equal to a plain colour such as 0xFF0000.
    return picture().pixel(point.toPoint()) & 0xFFFFFF;
}

void StageDriver::savePicture(const QString& name) {
    const QString folder = qEnvironmentVariable("VELQUO_PICTURES");
    if (!folder.isEmpty())
        EXPECT_TRUE(QDir{}.mkpath(folder) && picture().save(folder + '/' + name + ".png"));
}

bool StageDriver::isShown(const Node& node) {
    // Climbs to the root and asks only that for its stage; a visible node in a detached tree is
    // not shown.
    return node.visible() && (node.parent() ? isShown(*node.parent()) : node.stage() != nullptr);
}

std::shared_ptr<Sprite> makeBox(const QRectF& rect, Rgb color, double alpha) {
    auto box = make<Sprite>();
    box->graphics().beginFill(color, alpha);
    box->graphics().drawRect(0, 0, rect.width(), rect.height());
    box->setPosition(rect.topLeft());
    return box;
}

int maxDifference(const QImage& first, const QImage& second) {
    if (first.size() != second.size())
        return 255;
    // In one format of four bytes per pixel the rows have no padding, so the buffers can be
    // compared byte by byte. Alpha counts as a channel too.
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    if (a == b)
        return 0;
    const uchar* left = a.constBits();
    const uchar* right = b.constBits();
    int largest = 0;
    for (qsizetype i = 0, size = a.sizeInBytes(); i < size; ++i)
        largest = std::max(largest, std::abs(left[i] - right[i]));
    return largest;
}

} // namespace velquo::test
