/*
 * Switches the class to its break and has two classmates drop out after 3 and 5 seconds, within
 * the 10 it returns.
 */
#include "rehearsal/lesson/Lesson.h"

namespace velquo::rehearsal {

Seconds playBreak(Lesson& lesson) {
    lesson.classroom.changeSessionMode(SessionMode::SESSION_BREAK);
    lesson.say(TEACHER, "Time for a short break. Stretch your legs, and then we start again.");
    lesson.after(3s, [&] { lesson.classroom.dropOut(SAM); });
    lesson.after(5s, [&] { lesson.classroom.dropOut(RUBY); });
    return 10s;
}

} // namespace velquo::rehearsal
