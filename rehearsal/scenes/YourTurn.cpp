#include "rehearsal/lesson/Lesson.h"

namespace velquo::rehearsal {
namespace {

void setStudentRights(Lesson& lesson, bool areGranted) {
    for (const auto right : {UserAuthType::SPEAK, UserAuthType::DRAWING, UserAuthType::CAMERA})
        lesson.classroom.setRight(STUDENT, right, areGranted);
}

} // namespace

Seconds playYourTurn(Lesson& lesson) {
    lesson.classroom.switchTab(TopTabType::TAB_BLACKBOARD);
    lesson.say(TEACHER, "Now it is your turn. Turn on your camera, and draw your favourite planet on the board.");
    lesson.after(1s, [&] { setStudentRights(lesson, true); });
    lesson.after(22s, [&] { lesson.say(TEACHER, "Thank you, that was lovely."); });
    lesson.after(24s, [&] { setStudentRights(lesson, false); });
    return 25s;
}

} // namespace velquo::rehearsal
