/*
 * Makes a film and a tune with ffmpeg while the lesson runs, and plays them on the media tab. A
 * recipe function writes the ffmpeg arguments, and `present` runs them in a child process, waits
 * for its end and starts playback. A separate step closes the file at a fixed time, so the scene's
 * length does not depend on the encoder's speed.
 */
#include "platform/base/Concat.h"
#include "rehearsal/Playlists.h"
#include "rehearsal/lesson/Footage.h"
#include "rehearsal/lesson/Lesson.h"

#include <QDeadlineTimer>

namespace velquo::rehearsal {
namespace {

using enum MediaStatus;

constexpr int FILM = 901;
constexpr int SONG = 902;

constexpr auto NIGHT_SKY = R"(<svg viewBox="0 0 960 540" font-family="WenQuanYi Micro Hei">
<rect width="960" height="540" fill="#1B2A44"/>
<g fill="#BFE9F6"><circle cx="70" cy="150" r="2"/><circle cx="180" cy="470" r="3"/><circle cx="250" cy="96" r="2"/>
<circle cx="310" cy="330" r="2"/><circle cx="640" cy="230" r="2"/><circle cx="760" cy="70" r="3"/>
<circle cx="900" cy="190" r="2"/><circle cx="850" cy="480" r="2"/><circle cx="60" cy="400" r="2"/></g>
<ellipse cx="480" cy="300" rx="340" ry="170" fill="none" stroke="#6B7C8F" stroke-width="2"/>
<circle cx="480" cy="300" r="96" fill="#2ABBE4" fill-opacity="0.2"/>
<text x="480" y="66" font-size="36" text-anchor="middle" fill="#FFFFFF">%1</text>
</svg>)";

constexpr auto MOON = R"(<svg viewBox="0 0 56 56"><circle cx="28" cy="28" r="27" fill="#DDE3E9"/>
<g fill="#B1BECB"><circle cx="19" cy="20" r="7"/><circle cx="37" cy="34" r="5"/><circle cx="22" cy="41" r="3"/></g></svg>)";

// The filter graph names its inputs by position: 0 the sky, 1 the Earth, 2 the Moon, 3 the
// narration. Their order must match it. The first overlay is a single frame, which `loop` repeats
// and `setpts` spaces at 15 frames a second. `apad` adds silence after the speech, and `-t` ends
// the endless streams at ten seconds.
QString filmRecipe(const Lesson& lesson) {
    const QString title = lesson.text("月亮绕着地球转", "The Moon goes round the Earth");
    // The text stands between single quotes in the recipe, so an apostrophe in it would end it
    // early.
    const auto narration = "The Moon is our nearest neighbour. It travels round the Earth once a month. "
                           "And it always shows us the same face.";
    return concat(stillInput(lesson, "sky", QString{NIGHT_SKY}.arg(title)), stillInput(lesson, "big-earth", EARTH, 3),
                  stillInput(lesson, "moon", MOON), "-f lavfi -i \"flite=voice=rms:text='", narration,
                  "'\" -filter_complex [0][1]overlay=480-w/2:300-h/2,loop=-1:1,setpts=N/15/TB[earth];[earth][2]",
                  orbit({480, 300}, {340, 170}, 0.63), ";[3]apad -t 10");
}

/// The first line of "Twinkle, twinkle, little star" on a music box.
QString songRecipe() {
    // Frequencies in hertz, one for each half second; 0 is a rest. Sixteen entries make the eight
    // seconds of `-t 8`.
    constexpr int NOTES[] = {523, 523, 784, 784, 880, 880, 784, 0, 698, 698, 659, 659, 587, 587, 523, 0};
    QStringList pitches;
    // Each term is its frequency during its own half second and 0 otherwise, so the sum is the
    // current note. At 1.2s, floor(2.4) is 2 and only the third entry, 784, remains.
    for (const int hertz : NOTES)
        pitches << concat(hertz, "*eq(floor(2*t),", pitches.size(), ")");
    // `mod(t,0.5)` starts both the tone and its fading anew with every note.
    return concat("-f lavfi -i \"aevalsrc='0.25*exp(-7*mod(t,0.5))*sin(2*PI*mod(t,0.5)*(", pitches.join('+'),
                  "))'\" -t 8");
}

/// On a slow machine a step may come after its scene has closed the file, and must not open it again.
void steer(Lesson& lesson, int fileId, MediaStatus state, double seconds = 0) {
    if (lesson.classroom.files.at(fileId).status != codeOf(MEDIA_CLOSE))
        lesson.classroom.showMedia(fileId, state, seconds);
}

/// Makes the file in the background and, as soon as it is there, plays it on the media tab. It is closed after
/// `length`, however far it has got.
void present(
    Lesson& lesson, const SharedFile& file, const QString& recipe, Seconds length,
    std::function<void()> onStart = [] {}) {
    // Must be read before the switch below, or the closing step would return to the media tab.
    const TopTabType previousTab = lesson.classroom.rooms.at(1).tab;
    lesson.classroom.addFile(file);
    lesson.classroom.switchTab(TopTabType::TAB_MEIDA);

    const auto encoder = std::make_shared<ChildProcess>();
    // The timer starts now and gives the teacher's introduction at least 2.5s. An encoder that
    // takes 1s leaves 1.5s to wait; one that takes 4s leaves none. The handler does not hold the
    // encoder, which would otherwise keep itself alive.
    QObject::connect(encoder.get(), &QProcess::finished,
                     [&lesson, id = file.id, onStart, introduction = QDeadlineTimer(2500ms)] {
                         lesson.after(introduction.remainingTimeAsDuration(), [&lesson, id, onStart] {
                             steer(lesson, id, MEDIA_PLAY);
                             onStart();
                         });
                     });
    encoder->startFfmpeg(recipe + HLS_OUTPUT + " -preset ultrafast", playlistFile(lesson.nginx, Lesson::MEDIA, file));

    // The step holds the encoder, which ends with it.
    lesson.after(length, [&lesson, id = file.id, previousTab, encoder] {
        lesson.classroom.showMedia(id, MEDIA_CLOSE);
        lesson.classroom.switchTab(previousTab);
    });
}

} // namespace

Seconds playFilm(Lesson& lesson) {
    lesson.say(TEACHER, "Now let us watch a short film.");
    // These times count from the start of playback, not of the scene. The pause comes in the
    // middle of the ten seconds, and both steps name second 5, so the film goes on where it
    // stopped.
    const auto pauseOnce = [&lesson] {
        lesson.after(5s, [&] { steer(lesson, FILM, MEDIA_PAUSE, 5); });
        lesson.after(5.2s, [&] { lesson.say(TEACHER, "That is half a month."); });
        lesson.after(7s, [&] { steer(lesson, FILM, MEDIA_PLAY, 5); });
    };
    // Playback starts at 2.5s at the earliest and lasts 12s with the pause, to 14.5s. Closing at
    // 17s leaves some room for a slow encoder.
    present(lesson, mediaFile(FILM, FileType::VIDEO, lesson.text("月亮", "The Moon")), filmRecipe(lesson), 17s,
            pauseOnce);
    return 18s;
}

Seconds playSong(Lesson& lesson) {
    lesson.say(TEACHER, "Do you know this song?");
    present(lesson, mediaFile(SONG, FileType::AUDIO, lesson.text("小星星", "Little star")), songRecipe(), 11s);
    return 12s;
}

} // namespace velquo::rehearsal
