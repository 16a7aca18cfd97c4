#include "rehearsal/lesson/Lesson.h"

namespace velquo::rehearsal {

Seconds playCountdown(Lesson& lesson) {
    constexpr int TOTAL = 15;
    constexpr int FOR_THE_ROOM = 2;
    constexpr int RUNNING = 1;

    lesson.say(TEACHER, "You have fifteen seconds. How many planets can you name?");
    // Clients have no clock of their own for it: the teacher sends every second, and the last message closes it.
    for (int left = TOTAL; left >= 0; --left) {
        lesson.after(1s * (TOTAL - left), [&lesson, left] {
            lesson.classroom.sendFrom(TEACHER, {7, 3}, Payload{}.i32(left).i32(TOTAL).i8(FOR_THE_ROOM).i8(RUNNING));
        });
    }
    lesson.after(1s * TOTAL, [&] { lesson.say(TEACHER, "Time is up!"); });
    return 1s * TOTAL + 2s;
}

} // namespace velquo::rehearsal
