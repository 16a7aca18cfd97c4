/*
 * Shows the wheel and lets the chosen classmate answer. The message itself names LEO, so the
 * outcome is fixed, and his voice opens four seconds later, once the wheel has had its time.
 */
#include "rehearsal/lesson/Lesson.h"

namespace velquo::rehearsal {

Seconds playRollCall(Lesson& lesson) {
    lesson.say(TEACHER, "Let us spin the wheel. Who will name them for us?");
    lesson.after(2s, [&] { lesson.classroom.sendFrom(TEACHER, {7, 7}, Payload{}.i8(1).flag(true).i32(1).i32(LEO)); });
    lesson.after(6s, [&] { lesson.switchVoice(LEO, true); });
    lesson.after(8s, [&] { lesson.say(LEO, "Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus and Neptune!"); });
    lesson.after(14s, [&] { lesson.switchVoice(LEO, false); });
    return 15s;
}

} // namespace velquo::rehearsal
