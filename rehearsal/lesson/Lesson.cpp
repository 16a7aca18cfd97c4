/*
 * Stages the lesson: it publishes the portal and profile pages, fills the classroom with the cast
 * and offers the actions from which a rehearsal is scripted. Turning a voice or camera on or off
 * changes two things together, the classroom's state and the performer's media stream. Steps can
 * be put off with after, which runs them from the event loop. The same launch parameters feed both
 * the launch address and the portal's login page, so the two ways in agree.
 */
#include "rehearsal/lesson/Lesson.h"

#include "platform/base/Concat.h"
#include "rehearsal/Files.h"

#include <QJsonDocument>
#include <QUrl>

namespace velquo::rehearsal {
namespace {

constexpr auto PORTAL_PAGE = R"(<!doctype html><meta charset="utf-8"><title>{"action":"init"}</title>
<body style="margin:0;height:100vh;display:grid;place-items:center;background:#E3F6FC;font:2.4vw sans-serif;color:#33475B">
<a href="join.do" style="width:36vw;padding:4vw;border-radius:1.6vw;background:#FFF;color:inherit;text-align:center;text-decoration:none">
<img src="/photos/1.png" style="width:12vw;border-radius:50%"><h2 style="margin:.6em 0 .2em">%1</h2>
<div style="color:#6B7C8F">%2</div>
<div style="margin-top:1.4em;padding:.6em;border-radius:.8vw;background:#2ABBE4;color:#FFF">%3</div></a>)";

QByteArray compactJson(const QJsonObject& object) {
    return QJsonDocument{object}.toJson(QJsonDocument::Compact);
}

} // namespace

// Everybody but the student is admitted here, because the student is the real client and joins
// over its own connection. The loop has admitted the teacher by the time voice and camera are
// switched on.
Lesson::Lesson(Language language) : language_(language) {
    publishPortal();
    for (const Character& person : cast()) {
        publishProfile(person);
        if (person.id != STUDENT)
            admit(person.id);
    }
    switchVoice(TEACHER, true);
    switchCamera(TEACHER, true);
}

QString Lesson::text(const QString& chinese, const QString& english) const {
    return language_ == Language::CHINESE ? chinese : english;
}

// Throws std::out_of_range for an id outside the cast, as character does.
QString Lesson::nameOf(int userId) const {
    return text(character(userId).chineseName, character(userId).englishName);
}

// Values added here should be strings: launchAddress reads them with toString, which turns a JSON
// number into an empty string.
QJsonObject Lesson::launchParameters(int userId) const {
    return {{"sessionId", SESSION_ID},
            {"token", "rehearsal-token"},
            {"topTitle", text("我们的太阳系", "Our Solar System")},
            {"user_id", toText(userId)},
            {"user_name", concat("user", userId)},
            {"nick_name", nameOf(userId)},
            {"role", toText(character(userId).role)},
            {"remote_url", "127.0.0.1"},
            {"remote_port", toText(server.port())},
            {"seesionStartTime", toText(QDateTime::currentMSecsSinceEpoch())},
            {"audioFMS_url", nginx.rtmpUrl()},
            {"videoFMS_url", nginx.rtmpUrl()},
            {"screenShareFMS_url", nginx.rtmpUrl()}};
}

QString Lesson::launchAddress(int userId) const {
    const QJsonObject parameters = launchParameters(userId);
    QStringList pairs;
    // QJsonObject sorts its keys, so the pairs come out in alphabetical order and not in the order
    // listed above.
    for (const QString& key : parameters.keys())
        pairs.append(key + u'=' + parameters[key].toString());
    return "lumoapp://" + pairs.join(u'&');
}

// The delay counts from this call, not from the previous step, and is cut to whole milliseconds.
// The timer is bound to pendingSteps_, so steps still waiting when that object is destroyed do not
// run. Only std::out_of_range is swallowed; it ends the step at the point where it was thrown.
void Lesson::after(Seconds delay, std::function<void()> step) {
    QTimer::singleShot(duration_cast<std::chrono::milliseconds>(delay), Qt::PreciseTimer, &pendingSteps_,
                       [step = std::move(step)] {
                           try {
                               step();
                           } catch (const std::out_of_range&) { // NOLINT(bugprone-empty-catch)
                               // The step is about somebody who has left, as the student may at any time.
                           }
                       });
}

void Lesson::admit(int userId) {
    // Admitting somebody twice changes nothing, so a present user keeps the current state.
    if (classroom.users.contains(userId))
        return;
    if (userId == TEACHER)
        return classroom.join(Attendee::teacher(userId, nameOf(userId)));
    // Every third id joins from a pad, to mix the kinds of client: 12 does, 11 and 13 use a PC.
    const int clientKind = userId % 3 == 0 ? UserConstants::FROM_PAD_A : UserConstants::FROM_PC;
    classroom.join(
        {.id = userId, .nickName = nameOf(userId), .role = character(userId).role, .clientKind = clientKind});
}

// The teacher holds the right to speak from the start, so it is granted and withdrawn only for
// others. The classroom comes before the performer: if it throws, no stream is started or stopped.
void Lesson::switchVoice(int userId, bool isOn) {
    if (userId != TEACHER)
        classroom.setRight(userId, UserAuthType::SPEAK, isOn);
    classroom.setSpeaking(userId, isOn);
    isOn ? performer(userId).publishVoice(streamUrl(nginx, userId, "audio")) : performer(userId).stopVoice();
}

// Works like switchVoice, but on a stream of its own, so voice and camera can be on independently.
void Lesson::switchCamera(int userId, bool isOn) {
    if (userId != TEACHER)
        classroom.setRight(userId, UserAuthType::CAMERA, isOn);
    classroom.setCamera(userId, isOn);
    isOn ? performer(userId).publishCamera(streamUrl(nginx, userId, "video")) : performer(userId).stopCamera();
}

void Lesson::say(int userId, const QString& text) {
    performer(userId).say(text);
}

void Lesson::publishProfile(const Character& person) const {
    // The photo goes first, because the profile has to contain the address that serving it
    // returns.
    const QString photoUrl = nginx.serve(concat("/photos/", person.id, ".png"), pictureFile(person.looks.photo()));
    nginx.serve(concat(PROFILES, person.id, "/index.html"),
                compactJson({{"user_id", person.id}, {"sex", person.isFemale ? 0 : 1}, {"photo_url", photoUrl}}));
}

// Publishes two pages: the first shows the lesson and links to join.do, whose title carries the
// login as JSON.
void Lesson::publishPortal() const {
    QJsonObject login = launchParameters();
    // Fills in title, teacher and button in that order. Passing all three to one arg call replaces
    // them in a single pass, so a percent sign and digit inside a name would not be taken for a
    // placeholder.
    const QString page =
        QString{PORTAL_PAGE}.arg(login["topTitle"].toString(), nameOf(TEACHER), text("进入教室", "Join the class"));
    nginx.serve("/pad/home.do", page.toUtf8());

    // Added only to this copy; the launch address does without these two entries.
    login["action"] = "login";
    login["language_name"] = text("cn", "en");
    nginx.serve("/pad/join.do", "<!doctype html><title>" + compactJson(login) + "</title>");
}

Performer& Lesson::performer(int userId) {
    const Character& person = character(userId);
    // Creates the performer at the first request and finds the same one afterwards, so stopVoice
    // reaches the performer that publishVoice was called on.
    return performers_.try_emplace(userId, person.looks, person.isFemale ? "slt" : "rms").first->second;
}

// The camera of user 11 gets a name ending in "@11@video@1". The day in front is read at each
// call, so a stream opened after midnight has a different name from one opened before.
QString Lesson::streamUrl(const Nginx& nginx, int userId, const QString& media) {
    return concat(nginx.rtmpUrl(), "/", QDate::currentDate().toString("yyyyMMdd"), "@", SESSION_ID, "@", userId, "@",
                  media, "@1");
}

} // namespace velquo::rehearsal
