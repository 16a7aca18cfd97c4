#pragma once

#include "rehearsal/lesson/Lesson.h"

#include <span>

namespace velquo::rehearsal {

/// A stretch of the lesson. It may be the first to be played: it brings what it needs, and leaves the class in the main
/// room with nothing open.
struct Scene {
    const char* name;
    const char* summary;
    /// Schedules the steps with `Lesson::after`, and returns how long they take.
    Seconds (*play)(Lesson& lesson);
};

/// The scenes in the order of playing.
[[nodiscard]] std::span<const Scene> script();

/// Plays the script from a scene on, round and round.
void playFrom(Lesson& lesson, const Scene& scene);

} // namespace velquo::rehearsal
