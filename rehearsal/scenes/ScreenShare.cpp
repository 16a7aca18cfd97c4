/*
 * Streams a moving picture to the RTMP server as if it were the teacher's screen, and tells the
 * class when it starts and ends. `playScreenShare` makes one stream name and gives it to both the
 * encoder and the announcements, which must agree. The last step holds the encoder, so the stream
 * lives until that step is done.
 */
#include "platform/base/Concat.h"
#include "rehearsal/lesson/Footage.h"
#include "rehearsal/lesson/Lesson.h"

namespace velquo::rehearsal {
namespace {

// The size is the one `announce` sends, and the two ellipses are the paths that `publishScreen`
// moves the planets on. Change them together.
constexpr auto DESKTOP = R"(<svg viewBox="0 0 1024 768" font-family="WenQuanYi Micro Hei">
<rect width="1024" height="768" fill="#438094"/>
<rect y="724" width="1024" height="44" fill="#33475B"/>
<g fill="#BFE9F6"><rect x="452" y="732" width="28" height="28" rx="8"/><rect x="544" y="732" width="28" height="28" rx="8"/></g>
<rect x="498" y="732" width="28" height="28" rx="8" fill="#FABE08"/>
<rect x="72" y="36" width="880" height="656" rx="8" fill="#F1F3F6"/>
<circle cx="96" cy="56" r="7" fill="#FF6766"/><circle cx="118" cy="56" r="7" fill="#FABE08"/>
<circle cx="140" cy="56" r="7" fill="#83CE35"/>
<text x="512" y="63" font-size="19" text-anchor="middle" fill="#33475B">%1</text>
<rect x="76" y="76" width="872" height="612" fill="#1B2A44"/>
<g fill="none" stroke="#6B7C8F" stroke-width="2">
<ellipse cx="512" cy="382" rx="220" ry="150"/><ellipse cx="512" cy="382" rx="380" ry="260"/></g>
<circle cx="512" cy="382" r="78" fill="#FABE08" fill-opacity="0.2"/><circle cx="512" cy="382" r="60" fill="#FABE08"/>
</svg>)";

constexpr auto MARS = R"(<svg viewBox="0 0 40 40"><circle cx="20" cy="20" r="19" fill="#FF6766"/>
<g fill="#E5504F"><circle cx="14" cy="15" r="5"/><circle cx="26" cy="26" r="4"/></g></svg>)";

/// The teacher's screen: a planetarium program in which two planets circle the sun.
std::shared_ptr<ChildProcess> publishScreen(const Lesson& lesson, const QString& streamName) {
    auto encoder = std::make_shared<ChildProcess>();
    // `-re` reads the inputs at their own pace, as a live source would. The last arguments of
    // `orbit`, 1 and 0.53, are in a ratio of about 1.9, the "almost twice as fast" of the
    // teacher's line. A key frame every 8 frames lets a player join quickly, and the FLV flag
    // omits the length and size, which a live stream cannot know.
    encoder->startFfmpeg(
        concat("-re ", stillInput(lesson, "desktop", QString{DESKTOP}.arg(lesson.text("天象馆", "Planetarium"))),
               "-re ", stillInput(lesson, "earth", EARTH), "-re ", stillInput(lesson, "mars", MARS),
               "-filter_complex [0][1]", orbit({512, 382}, {220, 150}, 1), "[inner];[inner][2]",
               orbit({512, 382}, {380, 260}, 0.53), " -c:v flv -q:v 3 -g 8 -f flv -flvflags no_duration_filesize"),
        concat(lesson.nginx.rtmpUrl(), "/", streamName));
    return encoder;
}

// The room keeps the name only while the share is on, but the message carries it both times, to
// tell which stream has ended.
void announce(Lesson& lesson, const QString& streamName, bool isOn) {
    lesson.classroom.rooms.at(1).screenShare = isOn ? streamName : QString{};
    lesson.classroom.sendFrom(TEACHER, {7, 11}, Payload{}.utf(streamName).flag(isOn).i32(1024).i32(768));
}

} // namespace

Seconds playScreenShare(Lesson& lesson) {
    const QString streamName = concat("VelquoCam", TEACHER);
    const TopTabType previousTab = lesson.classroom.rooms.at(1).tab;
    const auto encoder = publishScreen(lesson, streamName);

    lesson.classroom.switchTab(TopTabType::TAB_MEIDA);
    announce(lesson, streamName, true);
    lesson.say(TEACHER, "Look at my screen. The Earth goes round the Sun almost twice as fast as Mars.");
    // The step holds the encoder, which ends with it.
    lesson.after(13s, [&lesson, streamName, previousTab, encoder] {
        // Sent while the encoder still runs, so the class hears of the end before the stream
        // stops.
        announce(lesson, streamName, false);
        lesson.classroom.switchTab(previousTab);
    });
    return 14s;
}

} // namespace velquo::rehearsal
