/*
 * Decides from the launch parameters whether this is a local test run or a launched class, then
 * stores the own user and the session record in their models. `Parameters` evens out the JSON
 * types, `ownUser` and the two session builders fill the records, and `execute` puts them in
 * place. `ClientConfig::isLocal` is shared state that has to be set before `ownUser` reads it. The
 * user comes first, because a refused user ends the login before a session is stored.
 */
#include "app/login/Load4InitParametersCommand.h"

#include "app/config/ClientConfig.h"
#include "app/device/HardWareDevice.h"
#include "app/launch/LaunchAddress.h"
#include "app/launch/PortalPages.h"
#include "app/log/Logger.h"
#include "app/login/LoginCommands.h"
#include "app/storage/FlashCookie.h"
#include "app/utils/TimeUtils.h"
#include "platform/time/Clock.h"
#include "service/parse/JsonParser.h"
#include "session/meeting/IMeetingModel.h"
#include "session/user/IUserModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace velquo {
namespace {

/// Reads parameters, whichever JSON type they came in.
class Parameters {
public:
    explicit Parameters(QJsonObject values) : values_(std::move(values)) {}

    // True even for an empty value, unlike `isGiven`. The language needs this difference.
    bool contains(const QString& key) const { return values_.contains(key); }

    /// Neither absent nor empty, false or the number 0. The text "0" is given.
    bool isGiven(const QString& key) const {
        // An absent key yields an undefined value, and each conversion below returns its neutral
        // default for a type that does not fit. So one test at most can succeed, and null, arrays
        // and objects count as not given.
        const QJsonValue value = values_[key];
        return !value.toString().isEmpty() || value.toDouble() != 0 || value.toBool();
    }

    // Booleans and numbers are converted here, because `toString` would return an empty text for
    // them. Absent keys, null, arrays and objects do end as an empty text.
    QString text(const QString& key) const {
        const QJsonValue value = values_[key];
        if (value.isBool())
            return toText(value.toBool());
        return value.isDouble() ? numberText(value.toDouble()) : value.toString();
    }

    // Goes through `text`, so that the number 7 and the text "7" give the same result.
    int integer(const QString& key) const { return toInt32(toNumber(text(key))); }

    /// A time since 1970, which has ten digits when it is given in seconds.
    QString milliseconds(const QString& key) const {
        // "1700000000" has ten characters and becomes "1700000000000". A text of any other length,
        // such as a time already in milliseconds or an empty one, is returned unchanged.
        const QString time = text(key);
        return time.size() == 10 ? time + "000" : time;
    }

private:
    QJsonObject values_;
};

/// A text whose escapes are broken, or no UTF-8, stays as it is.
QString percentDecoded(const QString& text) {
    // Matches a percent sign without two hexadecimal digits after it, as in "100%" or "%zz".
    // `fromPercentEncoding` reports no error for these, so they have to be looked for separately.
    static const QRegularExpression brokenEscape("%(?![0-9A-Fa-f]{2})");
    const QByteArray bytes = QByteArray::fromPercentEncoding(text.toUtf8());
    // One broken escape leaves the whole text undecoded: "50% %41" stays as it is, while "%41"
    // becomes "A". The escape in "%FF" is well formed, but its byte is not valid UTF-8, so that
    // text stays too.
    return text.contains(brokenEscape) || !bytes.isValidUtf8() ? text : QString::fromUtf8(bytes);
}

/// The id that the server gave this guest within the last day, or 0.
int rememberedGuestId() {
    // The saved array holds the time in milliseconds first and the id second. With nothing saved,
    // both `at` calls return undefined, so the id is 0 whatever the time check says.
    const QJsonArray saved = FlashCookie::getValue(FlashCookie::USER_ID).toArray();
    const auto now = static_cast<double>(Clock::now().toMSecsSinceEpoch());
    return TimeUtils::checkIn24hours(saved.at(0).toDouble(), now) ? saved.at(1).toInt() : 0;
}

// Picks one of three sources: the static fields of `VqLoginCommand` in a local run, a guest when
// no `user_id` is given, or else the parameters. A local run ignores a `user_id` that was passed.
UserVO ownUser(const Parameters& parameters) {
    if (ClientConfig::isLocal) {
        return {.userId = VqLoginCommand::userId,
                .role = VqLoginCommand::role,
                .userName = toText(VqLoginCommand::userId),
                .nickName = VqLoginCommand::nickName};
    }
    // A guest remembered with id 42 gets the nickname "EMBED_GUEST42". One who is not remembered
    // has id 0 at this point.
    if (!parameters.isGiven("user_id")) {
        const int id = rememberedGuestId();
        return {.userId = id,
                .role = UserRoleType::EMBED_GUEST,
                .userName = concat("EMBED_GUEST", UserRoleType::EMBED_GUEST),
                .nickName = concat("EMBED_GUEST", id)};
    }
    // The role is cast without a range check. An unknown one shows only when `addUser` refuses the
    // record in `execute`.
    return {.userId = parameters.integer("user_id"),
            .role = UserRoleType{parameters.integer("role")},
            .userName = parameters.text("user_name"),
            .nickName = parameters.text("nick_name")};
}

// Also the base of `launchedSession`, so a field set here reaches launched classes too, unless it
// is overwritten there.
MeetingVO testSession() {
    const Settings::TestSession& test = Settings::current().testSession;
    MeetingVO session;
    session.meetingId = toText(VqLoginCommand::sessionId);
    session.token = test.token;
    session.remote_url = test.server;
    session.confServerIp = test.conferenceServer;
    session.audioFMS_url = session.videoFMS_url = session.screenShareFMS_url = test.mediaUrl;
    session.tq_url = test.cameraUrl;
    session.chatUrl = test.chatUrl;
    session.qq_url = test.contactUrl;
    session.api_url = test.apiUrl;
    session.msg_review = session.recording_url = PortalPages::home();
    return session;
}

MeetingVO launchedSession(const Parameters& parameters) {
    // `api_url` and `qq_url` are not overwritten below and keep the values of the settings. For
    // the texts that are overwritten, an absent parameter leaves an empty text and not the test
    // value.
    MeetingVO session = testSession();
    session.token = parameters.text("token");
    session.meetingId = parameters.text("sessionId");
    session.meetingName = parameters.text("sessionName");
    session.maxSeats = parameters.integer("confMMaxSeat");
    session.maxMembers = parameters.integer("confMaxMember");
    session.confMRoomId = parameters.integer("confMRoomId");
    session.confServerPort = parameters.integer("confServerPort");
    session.confServerIp = parameters.text("confServerIp");
    session.meetingStartTime = parameters.milliseconds("seesionStartTime");
    session.meetingEndTime = parameters.milliseconds("seesionEndTime");
    session.mode = TeachingMode{parameters.integer("mode")};
    session.orgId = parameters.integer("orgId");
    session.courseId = parameters.integer("courseId");
    session.topicId = parameters.integer("topicId");
    session.auth = parameters.integer("auth");
    session.clientConfigUrl = parameters.text("clientConfigUrl");
    session.audioFMS_url = parameters.text("audioFMS_url");
    session.videoFMS_url = parameters.text("videoFMS_url");
    session.screenShareFMS_url = parameters.text("screenShareFMS_url");
    session.msg_review = parameters.text("msg_review");
    session.msg_sessionClose = parameters.text("msg_sessionClose");
    session.error_sessionIsEnd = parameters.text("error_sessionIsEnd");
    session.msg_sessionMaxClients = parameters.text("msg_sessionMaxClients");
    session.error_trailOut = parameters.text("error_trailOut");
    session.recording_url = parameters.text("recording_url");
    session.tq_url = parameters.text("tq_url");
    session.tq_lineName = parameters.text("tq_lineName");
    session.remote_url = parameters.text("remote_url");
    session.remote_port = parameters.integer("remote_port");
    session.chatUrl = parameters.text("chatUrl");
    session.meetingDate = parameters.text("sessionDate");

    // Only the title is percent-decoded here. Its fallback is the meeting name as it came, which
    // therefore has to be set before this point.
    const QString title = percentDecoded(parameters.text("topTitle"));
    session.topTitle = title.isEmpty() ? session.meetingName : title;
    // Three cases: an absent key keeps the default of `MeetingVO`, a key with an empty value gives
    // "lan_cn.xml", and any other value is taken as it is.
    if (parameters.contains("language_name"))
        session.language = parameters.isGiven("language_name") ? parameters.text("language_name") : "lan_cn.xml";
    return session;
}

// Turns the record into JSON and back in order to walk its fields by name. `Parameters` then makes
// a text of each value, and a nested object or array shows as empty.
void logFields(const MeetingVO& session) {
    const QJsonObject fields = QJsonDocument::fromJson(JsonParser::toString(session).toUtf8()).object();
    for (const QString& name : fields.keys())
        Logger::log(name + ":" + withoutToken(Parameters(fields).text(name)));
}

} // namespace

void Load4InitParametersCommand::execute() {
    const Parameters parameters(event().param);
    // Has to precede `ownUser`, which reads the flag. The number 0 as `sessionId` means a local
    // run, whereas the text "0" names a session.
    ClientConfig::isLocal = !parameters.isGiven("sessionId");

    UserVO record = ownUser(parameters);
    record.fromType = HardWareDevice::isIos() ? UserConstants::FROM_PAD_I : UserConstants::FROM_PAD_A;
    const auto user = userModel->addUser(record);
    // Returning here leaves the own user unset and stores no session. `VqLoginCompletedCommand`
    // notices the missing user and opens the portal instead.
    if (!user) {
        Logger::error("login", concat("The login is abandoned: unknown role ", record.role));
        return;
    }
    userModel->setUserself(user);

    const auto session =
        std::make_shared<MeetingVO>(ClientConfig::isLocal ? testSession() : launchedSession(parameters));
    meetingModel->setMeetingVO(session);
    logFields(*session);
}

} // namespace velquo
