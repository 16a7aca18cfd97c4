/*
 * Splits the class into three groups, lets two classmates talk in the student's own group, and
 * calls everybody back. All steps are scheduled at once, with times counted from the start of the
 * scene. What the step at 2s opens, the step at 19s closes.
 */
#include "rehearsal/lesson/Lesson.h"

namespace velquo::rehearsal {

Seconds playGroups(Lesson& lesson) {
    Classroom& classroom = lesson.classroom;
    lesson.say(TEACHER, "Let us work in groups.");
    lesson.after(2s, [&] {
        classroom.groupName = lesson.text("第%1组", "Group %1");
        classroom.regroup({{LILY, STUDENT, MAX, EMMA, NOAH}, {MIA, LEO, ZOE, FINN, OSCAR}, {SAM, RUBY, IVY, BEN}});
        classroom.changeSessionMode(SessionMode::SESSION_DISCUSSION);
        lesson.switchVoice(LILY, true);
        lesson.switchVoice(MAX, true);
    });
    lesson.after(4s, [&] { lesson.say(LILY, "Which planet should our group present?"); });
    lesson.after(8s, [&] { lesson.say(MAX, "Saturn, because of its beautiful rings."); });
    lesson.after(11s, [&] { classroom.move(TEACHER, 2); });
    lesson.after(13s, [&] { lesson.say(TEACHER, "Saturn is a fine choice. Come back in a moment."); });
    lesson.after(19s, [&] {
        lesson.switchVoice(LILY, false);
        lesson.switchVoice(MAX, false);
        // An empty list ends the grouping, so that the next scene finds the class in the main
        // room.
        classroom.regroup({});
        classroom.changeSessionMode(SessionMode::SESSION_ON);
    });
    return 21s;
}

} // namespace velquo::rehearsal
