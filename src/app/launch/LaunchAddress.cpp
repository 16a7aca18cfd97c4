/*
 * Turns a launch address into the JSON parameters for joining a class, and masks tokens in text
 * meant for the log. The part after the scheme is split into pairs, and a set of fixed values,
 * some derived from those pairs, is then laid over them.
 */
#include "app/launch/LaunchAddress.h"

#include "app/launch/PortalPages.h"
#include "platform/time/Clock.h"

#include <QRegularExpression>

namespace velquo {
namespace {

constexpr auto SCHEME = "lumoapp://";
constexpr std::chrono::milliseconds SESSION_LENGTH = 10h;

// Only the first equals sign divides a pair: "a=1&b&c=x=y" gives a as "1", b as null and c as
// "x=y". A repeated key keeps its last value.
QJsonObject splitPairs(const QString& query) {
    QJsonObject pairs;
    for (const QString& pair : query.split(u'&')) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals < 0)
            pairs.insert(pair, QJsonValue::Null);
        else
            pairs.insert(pair.first(equals), pair.sliced(equals + 1));
    }
    return pairs;
}

QJsonObject fixedParameters(const QJsonObject& given) {
    // The clock is read once for both times, so the end lies exactly 36,000,000 ms after the
    // start.
    const qint64 now = Clock::now().toMSecsSinceEpoch();
    const Settings::TestSession& test = Settings::current().testSession;
    return {
        {"sessionName", given["sessionId"].toString()},
        {"confMMaxSeat", 100},
        {"confMaxMember", 50},
        {"seesionStartTime", QString::number(now)},
        {"seesionEndTime", QString::number(now + SESSION_LENGTH.count())},
        {"mode", 0},
        {"courseId", 0},
        {"topicId", 0},
        {"auth", 0},
        {"clientConfigUrl", "assets/client_config.xml"},
        {"language_name", "cn"},
        {"msg_review", PortalPages::evaluation(given["sessionId"].toString())},
        {"msg_sessionClose", PortalPages::home()},
        {"error_sessionIsEnd", PortalPages::home()},
        {"error_trailOut", PortalPages::home()},
        {"recording_url", PortalPages::recordings()},
        {"tq_url", test.cameraUrl},
        {"tq_lineName", test.cameraLine},
        {"chatUrl",
         "http://" + given["remote_url"].toString() + ":" + given["remote_port"].toString() + "/getSessionChat.php"},
    };
}

} // namespace

std::optional<QJsonObject> parseLaunchAddress(const QString& address) {
    if (!address.contains(SCHEME))
        return std::nullopt;
    // Text before the scheme is dropped, and a second scheme would end the query.
    QJsonObject parameters = splitPairs(address.section(SCHEME, 1, 1));
    const QJsonObject fixed = fixedParameters(parameters);
    // Fixed values win over the address: a given "mode=3" ends up as 0.
    for (const QString& key : fixed.keys())
        parameters.insert(key, fixed[key]);
    return parameters;
}

// The name and its sign, plain or percent-encoded, stay as written, and the value is masked up to
// the next ampersand: "token=abc&x=1" becomes "token=***&x=1".
QString withoutToken(QString address) {
    static const QRegularExpression token("(token(?:=|%3D))[^&]*", QRegularExpression::CaseInsensitiveOption);
    return address.replace(token, R"(\1***)");
}

} // namespace velquo
