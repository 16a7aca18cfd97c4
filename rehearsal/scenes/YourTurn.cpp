/*
 * Gives the student the right to speak and draw, later the camera too, and finally takes all three
 * back. The steps are scheduled together and timed from the start of the scene.
 */
#include "rehearsal/lesson/Lesson.h"

namespace velquo::rehearsal {
namespace {

using enum UserAuthType;

void setStudentRights(Lesson& lesson, std::initializer_list<UserAuthType> rights, bool areGranted) {
    for (const auto right : rights)
        lesson.classroom.setRight(STUDENT, right, areGranted);
}

} // namespace

Seconds playYourTurn(Lesson& lesson) {
    lesson.classroom.switchTab(TopTabType::TAB_BLACKBOARD);
    lesson.say(TEACHER, "Now it is your turn. Draw your favourite planet on the board.");
    lesson.after(1s, [&] { setStudentRights(lesson, {SPEAK, DRAWING}, true); });
    // The invitation covers the board until it is answered or withdrawn, so it comes second.
    lesson.after(13s, [&] {
        lesson.say(TEACHER, "Would you like to turn on your camera, and tell us about it?");
        setStudentRights(lesson, {CAMERA}, true);
    });
    lesson.after(22s, [&] { lesson.say(TEACHER, "Thank you, that was lovely."); });
    // Takes the rights back whether or not the student used them, so the next scene starts without
    // them.
    lesson.after(24s, [&] { setStudentRights(lesson, {SPEAK, DRAWING, CAMERA}, false); });
    return 25s;
}

} // namespace velquo::rehearsal
