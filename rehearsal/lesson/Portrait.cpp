/*
 * Draws a person by putting together SVG text from the portrait's fields and rendering it with Qt.
 * The shapes are painted in the order of the text, so the back hair comes first and the fringe and
 * glasses last. The pose sets the sway, the blink and the mouth, and the same portrait and pose
 * give the same picture. Photos and camera frames share the figure and differ in the view box, the
 * size and the room behind it.
 */
#include "rehearsal/lesson/Portrait.h"

#include "platform/base/Concat.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <numbers>

namespace velquo::rehearsal {
namespace {

// Everything is drawn on a square of 240 units, with the face centred on (120, 112).

constexpr auto ROOM = R"svg(
<g transform="translate(-2 36)">
<rect x="14" y="26" width="44" height="54" rx="4" fill="#FFF"/><rect x="19" y="31" width="34" height="44" rx="2" fill="#33475B"/>
<circle cx="36" cy="53" r="8" fill="#FABE08"/>
<ellipse cx="36" cy="53" rx="14" ry="4" fill="none" stroke="#FFF5D6" stroke-width="1.5" transform="rotate(-20 36 53)"/>
<circle cx="25" cy="38" r="1" fill="#FFF"/><circle cx="47" cy="68" r="1" fill="#FFF"/><circle cx="46" cy="37" r="1.3" fill="#FFF"/>
</g>
<rect x="184" y="112" width="56" height="5" rx="2" fill="#D9AE7E"/>
<path d="M208 94q-16-8-13-26q14 6 13 26q-2-22 8-34q6 18-8 34q8-14 20-14q-2 14-20 14" fill="#83CE35"/>
<path d="M197 92h22l-3 20h-16z" fill="#FF6766"/>)svg";

// The part of the hair that the head and shoulders cover. The shapes have no fill of their own and
// take the colour of the group around them, as those of fringe() do.
QString hairBehind(Hair hair) {
    switch (hair) {
    case Hair::SHORT: return {};
    case Hair::BOB: return R"(<path d="M66 112q-2-60 54-60t54 60q4 44-18 48h-72q-22-4-18-48z"/>)";
    case Hair::LONG: return R"(<path d="M66 112q-2-60 54-60t54 60q0 34 8 62q-4 20-34 20h-56q-30 0-34-20q8-28 8-62z"/>)";
    case Hair::BUN: return R"(<circle cx="120" cy="48" r="20"/>)";
    case Hair::PIGTAILS:
        return R"(<ellipse cx="62" cy="132" rx="15" ry="26"/><ellipse cx="178" cy="132" rx="15" ry="26"/>)";
    case Hair::CURLY:
        return R"(<circle cx="78" cy="92" r="17"/><circle cx="88" cy="70" r="18"/><circle cx="110" cy="60" r="18"/>
                  <circle cx="134" cy="60" r="18"/><circle cx="154" cy="72" r="18"/><circle cx="162" cy="92" r="17"/>)";
    }
    // Reached only by a value outside the enum.
    return {};
}

// Three shapes serve six styles: the last one is for long hair and the bun.
QString fringe(Hair hair) {
    if (hair == Hair::SHORT || hair == Hair::CURLY)
        return R"(<path d="M72 110q-8-54 48-54t48 54q-8-10-10-24q-36 12-72-2q-4 16-14 26z"/>)";
    if (hair == Hair::BOB || hair == Hair::PIGTAILS)
        return R"(<path d="M71 114q-6-58 49-58t49 58q-6-8-8-20q-41 6-82 0q-2 12-8 20z"/>)";
    return R"(<path d="M71 116q-6-60 49-60t49 60q-24-10-34-38q-22 30-64 38z"/>)";
}

QString eyes(double seconds) {
    // The eyes close for the last 0.15 seconds of every 4. At 16 frames a second those are the two
    // frames at 3.875 and 3.9375.
    const bool blinks = std::fmod(seconds, 4.0) > 3.85;
    if (blinks)
        return R"(<path d="M96 117q6 4 12 0M132 117q6 4 12 0" fill="none" stroke="#33475B" stroke-width="2.5" stroke-linecap="round"/>)";
    return R"(<g fill="#33475B"><ellipse cx="102" cy="116" rx="4.5" ry="5.5"/><ellipse cx="138" cy="116" rx="4.5" ry="5.5"/></g>
              <g fill="#FFF"><circle cx="103.5" cy="114" r="1.5"/><circle cx="139.5" cy="114" r="1.5"/></g>)";
}

QString mouth(double opening) {
    // Faint sound leaves the smile in place, so the lips do not flutter in near silence.
    if (opening < 0.1)
        return R"(<path d="M109 138q11 10 22 0" fill="none" stroke="#C8553F" stroke-width="3" stroke-linecap="round"/>)";
    // The limit keeps loud speech from stretching the mouth over the chin. An opening of 0.5 gives
    // a depth of 12, and 1 or more gives 17. This is the height of the curve's control points, of
    // which the lip reaches three quarters.
    const double depth = 7 + 10 * std::min(opening, 1.0);
    return concat(R"(<path fill="#B8443C" d="M109 137q11 2 22 0c-1 )", depth, " -21 ", depth, R"( -22 0z"/>)",
                  R"(<path fill="#FFF" d="M112 137.5q8 1.4 16 0l-1 2.6h-14z"/>)");
}

QString figure(const Portrait& person, Portrait::Pose pose) {
    // Swings between -1 and 1 and is 0 at second 0, so a default pose is upright.
    const auto wave = [&](double period) { return std::sin(2 * std::numbers::pi * pose.seconds / period); };
    // The head bobs by one unit every 2 seconds, leans up to 3 degrees to either side every 4, and
    // lifts a little as the mouth opens. It turns about (120, 165), at the neck. At second 1 the
    // bob is 0 and the lean is 3 degrees.
    const QString tilt =
        concat("transform=\"translate(0 ", wave(2) - pose.mouth, ") rotate(", 3 * wave(4), " 120 165)\"");
    const QString hair = concat("fill=\"", person.hairColour, "\"");
    const QString skin = concat("fill=\"", person.skin, "\"");
    const QString glasses = R"(<g fill="none" stroke="#55657A" stroke-width="2"><circle cx="102" cy="116" r="13"/>
                               <circle cx="138" cy="116" r="13"/><path d="M115 114q5-3 10 0"/></g>)";
    // The back hair and the face are separate groups because the shirt and neck are painted
    // between them. Both need the same tilt, or the hair would come away from the head.
    return concat(
        "<g ", tilt, " ", hair, ">", hairBehind(person.hair), "</g>",
        R"(<path d="M48 244q0-68 56-72h32q56 4 56 72z" fill=")", person.shirt, R"("/>)",
        R"(<path d="M107 150h26v24l-13 14l-13-14z" )", skin, "/>",
        R"(<path d="M106 168l14 20l-13 10l-12-24zM134 168l-14 20l13 10l12-24z" fill="#FFF"/>)", "<g ", tilt, "><g ",
        skin, R"(><circle cx="75" cy="120" r="8"/><circle cx="165" cy="120" r="8"/>)",
        R"(<ellipse cx="120" cy="113" rx="45" ry="48"/></g>)",
        R"(<g fill="#FF6766" fill-opacity="0.25"><circle cx="92" cy="134" r="8"/><circle cx="148" cy="134" r="8"/></g>)",
        R"(<path d="M117 128q3 2.5 6 0" fill="none" stroke="#C8553F" stroke-opacity="0.5" stroke-width="2" stroke-linecap="round"/>)",
        eyes(pose.seconds), mouth(pose.mouth), "<g ", hair, ">", fringe(person.hair), "</g>",
        person.wearsGlasses ? glasses : QString{}, "</g>");
}

QImage render(const QString& viewBox, const QString& content, const QString& ground, int side) {
    // Four bytes per pixel without transparency, the layout that the raw video for ffmpeg needs.
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(QColor{ground});
    QPainter painter(&picture);
    // The view box is scaled to the whole picture, so it chooses the part to show, and `side` just
    // the resolution.
    QSvgRenderer{
        concat(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")", viewBox, R"(">)", content, "</svg>").toUtf8()}
        .render(&painter);
    return picture;
}

} // namespace

QImage Portrait::photo() const {
    // The default pose has a closed mouth and no tilt. The view box cuts out 184 units around
    // (120, 116), close to the centre of the face.
    return render("28 24 184 184", figure(*this, {}), wall, 200);
}

QImage Portrait::frame(int side, Pose pose) const {
    return render("0 0 240 240", ROOM + figure(*this, pose), wall, side);
}

} // namespace velquo::rehearsal
