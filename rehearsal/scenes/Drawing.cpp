/*
 * Schedules a hand-drawn picture of the Sun, the Earth and the Moon on the blackboard, one object
 * at a time. `sketch` builds the objects in drawing order, with geometry from `around`,
 * `boxAround` and `orbit`. `playDrawing` turns each into a delayed step and returns at once. A
 * pointer and a spotlight follow, and are taken away by drawing them again with the delete action.
 */
#include "rehearsal/lesson/Lesson.h"

#include <QtMath>

namespace velquo::rehearsal {
namespace {

using enum PaintToolType;

constexpr int BOARD = FilePaintConstant::BLACKBOARD_FILE_ID;
// Both ids are negative because `sketch` counts up from 1. Deleting the pointer or the spotlight
// thus leaves the picture alone.
constexpr int POINTER = -1;
constexpr int SPOTLIGHT = -2;
constexpr int INK = 0x33475B;

/// The pad's screen stretches the board; this makes a circle come out round.
constexpr double ROUNDNESS = 0.9;

constexpr QPointF SUN{620, 700};
constexpr QPointF EARTH{1120, 700};
constexpr QPointF MOON{1215, 590};

// Degree 0 lies to the right and negative degrees give a smaller y. Only the vertical part is
// scaled: `around(SUN, 160, 90)` is (620, 844), since 0.9 * 160 = 144.
QPointF around(QPointF centre, double radius, double degrees) {
    return centre + radius * QPointF{qCos(qDegreesToRadians(degrees)), ROUNDNESS * qSin(qDegreesToRadians(degrees))};
}

// Returns two opposite corners. The Sun's radius of 130 gives (490, 583) and (750, 817).
QList<QPointF> boxAround(QPointF centre, double radius) {
    const QPointF corner{radius, ROUNDNESS * radius};
    return {centre - corner, centre + corner};
}

/// A circle as a hand draws it.
QList<QPointF> orbit(QPointF centre, double radius) {
    QList<QPointF> track;
    // The radius wobbles by up to 4 in five waves. The sine is 0 at both 0 and 360 degrees, so the
    // last of the 91 points meets the first.
    for (int degrees = 0; degrees <= 360; degrees += 4)
        track.append(around(centre, radius + 4 * qSin(qDegreesToRadians(5.0 * degrees)), degrees));
    return track;
}

Drawn disc(QPointF centre, double radius, int color) {
    return {.type = CIRCLE, .points = boxAround(centre, radius), .color = color};
}

Drawn label(const QString& text, QPointF position, int size = 16) {
    return {.type = TEXT, .position = position, .text = text, .color = INK, .thickness = size};
}

std::vector<Drawn> sketch(const Lesson& lesson) {
    std::vector objects{label(lesson.text("地球绕着太阳转", "The Earth goes round the Sun"), {370, 70}, 24),
                        disc(SUN, 130, 0xFABE08)};
    for (int degrees = 0; degrees < 360; degrees += 45) {
        objects.push_back({.type = LINE,
                           .points = {around(SUN, 160, degrees), around(SUN, 210, degrees)},
                           .color = 0xFF7300,
                           .thickness = 12});
    }
    objects.insert(objects.end(), {label(lesson.text("太阳", "Sun"), SUN - QPointF{48, 32}),
                                   {.points = orbit(SUN, EARTH.x() - SUN.x()), .color = 0xB1BECB, .thickness = 6},
                                   disc(EARTH, 60, 0x2ABBE4),
                                   label(lesson.text("地球", "Earth"), EARTH + QPointF{76, 0}),
                                   disc(MOON, 20, 0x6B7C8F),
                                   {.type = ARROW, .points = {around(SUN, 550, -28), around(SUN, 550, -50)}},
                                   label(lesson.text("一圈就是一年", "once a year"), around(SUN, 600, -44))});
    // Numbered last, so that ids follow the drawing order wherever an object is inserted above.
    for (int id = 0; Drawn & object : objects)
        object.id = ++id;
    return objects;
}

} // namespace

/// The sketch stays on the board, with room beside it for the student's own.
Seconds playDrawing(Lesson& lesson) {
    // The step keeps its own copy of the object, because the list from `sketch` is gone by the
    // time the step runs.
    const auto drawAt = [&](Seconds time, const Drawn& object) {
        lesson.after(time, [&lesson, object] { lesson.drawings.draw(TEACHER, {.objects = {object}}); });
    };
    lesson.classroom.switchTab(TopTabType::TAB_BLACKBOARD);
    lesson.drawings.clear(TEACHER, BOARD, 0);
    lesson.say(TEACHER, "Let me draw it for you. This is the Sun, and the Earth goes round it once a year.");

    Seconds time = 0.5s;
    // The eight rays follow each other at 0.15s, 1.2s in all; other objects get 0.7s each.
    for (const Drawn& object : sketch(lesson))
        drawAt(time += object.type == LINE ? 0.15s : 0.7s, object);

    Drawn pointer{.id = POINTER, .type = BATON, .position = MOON + QPointF{24, -20}};
    Drawn spotlight{.id = SPOTLIGHT, .type = FOLLOW_FRAME, .points = boxAround(EARTH + QPointF{70, -50}, 190)};
    lesson.after(time + 1s, [&] { lesson.say(TEACHER, "And look here. This little one is the Moon."); });
    drawAt(time + 1s, spotlight);
    drawAt(time + 2s, pointer);
    // The steps scheduled above hold copies, so they still draw; only the two below delete.
    pointer.action = spotlight.action = PaintConst::DELETE;
    drawAt(time + 5s, spotlight);
    drawAt(time + 6s, pointer);
    return time + 7s;
}

} // namespace velquo::rehearsal
