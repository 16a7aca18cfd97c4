#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

// Pieces of ffmpeg command lines that make moving pictures out of drawings.

namespace velquo::rehearsal {

class Lesson;

inline constexpr auto EARTH = R"(<svg viewBox="0 0 56 56"><circle cx="28" cy="28" r="27" fill="#2ABBE4"/>
<path d="M12 14 q12 -8 18 2 q-2 10 -10 10 q2 12 -6 12 q-8 -10 -2 -24 M36 30 q10 -4 12 4 q-2 10 -10 12 q-6 -8 -2 -16" fill="#83CE35"/>
</svg>)";

/// The arguments with which ffmpeg reads an SVG drawing as an endless input.
QString stillInput(const Lesson& lesson, const QString& name, const QString& drawing, int scale = 1);

/// The filter that moves its second input round an ellipse over its first; `speed` is in radians a second.
QString orbit(QPoint centre, QSize radii, double speed);

} // namespace velquo::rehearsal
