#pragma once

#include <QImage>
#include <QString>

namespace velquo::rehearsal {

enum class Hair { SHORT, BOB, LONG, BUN, PIGTAILS, CURLY };

/// A drawn person, for photos and for the camera.
struct Portrait {
    /// How the person looks at one moment.
    struct Pose {
        /// Drives the swaying and the blinking.
        double seconds = 0;
        /// From closed, 0, to wide open, 1.
        double mouth = 0;
    };

    Hair hair = Hair::SHORT;
    QString hairColour = "#3B2F2F";
    QString skin = "#FFDDC1";
    QString shirt = "#2ABBE4";
    QString wall = "#E3F6FC";
    bool wearsGlasses = false;

    /// A close-up.
    [[nodiscard]] QImage photo() const;
    /// The person in a room, as a camera would see it.
    [[nodiscard]] QImage frame(int side, Pose pose) const;
};

} // namespace velquo::rehearsal
