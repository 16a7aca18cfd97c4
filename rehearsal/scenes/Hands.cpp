/*
 * Has two classmates raise their hands and answer in turn. `callOn` lowers a hand, opens voice and
 * camera and moves the focus, so the second call takes the focus from the first speaker. Voices
 * and cameras stay on until the step at 17s.
 */
#include "rehearsal/lesson/Lesson.h"

namespace velquo::rehearsal {
namespace {

void callOn(Lesson& lesson, int userId) {
    lesson.classroom.setHand(userId, false);
    lesson.switchVoice(userId, true);
    lesson.switchCamera(userId, true);
    lesson.classroom.setFocusUser(userId);
}

} // namespace

Seconds playHands(Lesson& lesson) {
    lesson.say(TEACHER, "Who can tell me which planet is the largest?");
    lesson.after(1s, [&] { lesson.classroom.setHand(MIA, true); });
    lesson.after(2s, [&] { lesson.classroom.setHand(LEO, true); });
    lesson.after(3s, [&] { callOn(lesson, MIA); });
    lesson.after(5s, [&] { lesson.say(MIA, "It is Jupiter! It has a big red spot."); });
    lesson.after(9s, [&] { callOn(lesson, LEO); });
    lesson.after(11s, [&] { lesson.say(LEO, "More than a thousand Earths would fit inside."); });
    lesson.after(15s, [&] { lesson.say(TEACHER, "Well done, both of you!"); });
    // Everything `callOn` switched on is undone here for both speakers; a third speaker must join
    // this list too.
    lesson.after(17s, [&] {
        lesson.classroom.clearFocusUser();
        for (const int userId : {MIA, LEO}) {
            lesson.switchVoice(userId, false);
            lesson.switchCamera(userId, false);
        }
    });
    return 18s;
}

} // namespace velquo::rehearsal
