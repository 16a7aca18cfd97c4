/*
 * Builds the names under which streams are published and played, and fills in their settings
 * records. Both getStreamId forms end in streamIdOf, which joins a prefix shared by the whole
 * class to the user, the medium and a saving flag. For organisation 7, meeting "500" and user 42
 * on 5 March 2024, an audio name is "20240305@7@500@42@audio@1".
 */
#include "media/stream/StreamUtil.h"

#include "app/config/ClientConfig.h"
#include "platform/base/Concat.h"
#include "session/meeting/MeetingVO.h"

#include <QDateTime>

#include <cmath>

namespace velquo::StreamUtil {
namespace {

QString readLocalDateOf(const QString& time) {
    constexpr double LATEST_TIME = 8.64e15;
    const double milliseconds = toNumber(time);
    // A time beyond the limit, or one that is not a number, fails the comparison and counts as 0,
    // so llround gets only values that fit.
    const qint64 usable = std::abs(milliseconds) <= LATEST_TIME ? std::llround(milliseconds) : 0;
    const QDate date = QDateTime::fromMSecsSinceEpoch(usable).date();
    return QString::asprintf("%d%02d%02d", date.year(), date.month(), date.day());
}

/// What the names of all streams of a class begin with, up to the user. Each reading of a local date asks the system
/// for its time zone, and a change of rooms names the streams of a class by the hundred, so it is kept.
const QString& classPrefixOf(const QString& time, const QString& meetingId, int orgId) {
    static QString lastTime;
    static QString lastMeetingId;
    static int lastOrgId = 0;
    static QString prefix;
    // A null prefix marks the first call; later ones rebuild it only when one of the three inputs
    // differs.
    if (prefix.isNull() || time != lastTime || meetingId != lastMeetingId || orgId != lastOrgId) {
        const QString organisation = orgId > 0 ? concat(orgId, "@") : "";
        prefix = concat(readLocalDateOf(time), "@", organisation, meetingId, "@");
        lastTime = time;
        lastMeetingId = meetingId;
        lastOrgId = orgId;
    }
    return prefix;
}

QString streamIdOf(const QString& time, const QString& meetingId, int userId, StreamMedia mediaType,
                   QStringView saveType, int orgId) {
    // The order of the tests matters: a meeting id that begins with 3 gives "0" even for audio,
    // and other audio gives "1" whatever saveType says.
    const QStringView saving = meetingId.startsWith('3') ? u"0" : mediaType == StreamMedia::AUDIO ? u"1" : saveType;
    return concat(classPrefixOf(time, meetingId, orgId), userId, "@", nameOf(mediaType), "@", saving);
}

} // namespace

QString getStreamId(const QString& time, const QString& meetingId, int userId, StreamMedia mediaType,
                    const QString& saveType, int orgId) {
    return streamIdOf(time, meetingId, userId, mediaType, saveType, orgId);
}

QString getStreamId(const MeetingVO& meeting, int userId, StreamMedia mediaType) {
    return streamIdOf(meeting.meetingStartTime, meeting.meetingId, userId, mediaType, u"1", meeting.orgId);
}

QString getScreenShareStreamId(int userId) {
    return concat(ClientConfig::velquoScreenShare, userId);
}

StreamSettingVO newStreamSettingVO(const QString& streamId, StreamMedia mediaType, StreamDirection streamType) {
    // Fields not named here keep their defaults, so the buffer times stay 0 and 2 seconds until
    // checkBufferTime overwrites them.
    return {.meidaType = mediaType, .streamType = streamType, .streamId = streamId};
}

bool hasTrialBuffer(UserRoleType role) {
    return role == UserRoleType::TRIAL || role == UserRoleType::TRIAL_ALL;
}

void checkBufferTime(StreamSettingVO& setting, UserRoleType role) {
    const bool isTrial = hasTrialBuffer(role);
    setting.buffertime = isTrial ? ClientConfig::tralBufferTime : ClientConfig::bufferTime;
    setting.buffertimeMax = isTrial ? ClientConfig::tralBufferTimeMax : ClientConfig::bufferTimeMax;
}

} // namespace velquo::StreamUtil
