/*
 * Opens the session on the document tab and lets two latecomers in, at 2s and 4s.
 */
#include "rehearsal/lesson/Lesson.h"

namespace velquo::rehearsal {

Seconds playWelcome(Lesson& lesson) {
    lesson.classroom.changeSessionMode(SessionMode::SESSION_ON);
    lesson.classroom.switchTab(TopTabType::TAB_DOCUMENT);
    lesson.say(TEACHER, "Hello everyone, and welcome! Today we will travel through our solar system.");

    Seconds arrival = 2s;
    for (const int latecomer : {SAM, RUBY}) {
        // From the second round on they are already in class, and must leave before they can
        // arrive again.
        if (lesson.classroom.users.contains(latecomer))
            lesson.classroom.dropOut(latecomer);
        lesson.after(arrival, [&lesson, latecomer] { lesson.admit(latecomer); });
        arrival += 2s;
    }
    return 7s;
}

} // namespace velquo::rehearsal
