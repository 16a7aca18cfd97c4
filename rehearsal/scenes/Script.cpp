/*
 * Holds the table of scenes and plays them in an endless round. `playFrom` lets a scene schedule
 * its steps, takes the length it returns, and schedules the next scene for that moment. Nothing
 * here waits, so a scene whose returned length is too short would overlap with the next.
 */
#include "rehearsal/scenes/Script.h"

namespace velquo::rehearsal {

// Each scene is a file of this folder.
// clang-format off: one row a line
Seconds playWelcome(Lesson& lesson);
Seconds playHands(Lesson& lesson);
Seconds playYourTurn(Lesson& lesson);
Seconds playGroups(Lesson& lesson);
Seconds playBreak(Lesson& lesson);

// Documents and media files
Seconds playFilm(Lesson& lesson);
Seconds playSong(Lesson& lesson);
Seconds playAnimation(Lesson& lesson);
Seconds playSlides(Lesson& lesson);

// Whiteboard
Seconds playDrawing(Lesson& lesson);

// Chat
Seconds playChat(Lesson& lesson);

// Tools
Seconds playScreenShare(Lesson& lesson);
Seconds playCountdown(Lesson& lesson);
Seconds playRollCall(Lesson& lesson);
Seconds playVote(Lesson& lesson);

// The order of the rows is the order of playing. A new scene needs a declaration above and a row
// here.
constexpr Scene SCENES[] = {
    {"welcome", "the teacher greets the class, and latecomers arrive", playWelcome},

    // Documents
    {"animation", "an animated document plays, page by page", playAnimation},
    {"slides", "the teacher steps through a slide deck, which you may browse and zoom", playSlides},

    // Whiteboard
    {"drawing", "the teacher sketches the Sun and the Earth on the whiteboard", playDrawing},

    // Chat
    {"chat", "classmates chat with smileys and balloons; open the chat column at the top right", playChat},

    {"hands", "classmates raise their hands and answer on camera", playHands},
    {"your-turn", "you may speak, show your camera and draw", playYourTurn},

    // Tools
    {"screen-share", "the teacher shares a planetarium program", playScreenShare},
    {"countdown", "fifteen seconds to think", playCountdown},
    {"roll-call", "the wheel picks who answers", playRollCall},

    // Media files
    {"film", "a film about the Moon, which the teacher pauses once", playFilm},
    {"song", "a tune from an audio file", playSong},

    {"groups", "the class splits into group rooms and comes back", playGroups},
    // Late, because its results cover the class until the student closes them.
    {"vote", "a multiple-choice quiz and its results", playVote},
    {"break", "a break, in which some classmates leave", playBreak},
};
// clang-format on

std::span<const Scene> script() {
    // The array lives as long as the program, so the span and references to its rows stay valid in
    // delayed steps.
    return SCENES;
}

void playFrom(Lesson& lesson, const Scene& scene) {
    // Compares addresses, not names: `scene` must be a row of the table itself, since a copy would
    // have no neighbour. After "welcome" comes "animation", and after "break" comes "welcome"
    // again.
    const Scene& next = &scene == &script().back() ? script().front() : *(&scene + 1);
    qInfo("Scene %s: %s", scene.name, scene.summary);
    // `play` returns as soon as its steps are scheduled. The next call comes from a later step, so
    // the endless round does not deepen the stack.
    lesson.after(scene.play(lesson), [&lesson, &next] { playFrom(lesson, next); });
}

} // namespace velquo::rehearsal
