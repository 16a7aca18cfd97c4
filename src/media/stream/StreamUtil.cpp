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
    const qint64 usable = std::abs(milliseconds) <= LATEST_TIME ? std::llround(milliseconds) : 0;
    const QDate date = QDateTime::fromMSecsSinceEpoch(usable).date();
    return QString::asprintf("%d%02d%02d", date.year(), date.month(), date.day());
}

/// Each reading of a local date asks the system for its time zone, and the streams of a class, which a change of
/// rooms names by the hundred, all have the same start time.
QString localDateOf(const QString& time) {
    static QString lastTime;
    static QString lastDate;
    if (time != lastTime || lastDate.isNull()) {
        lastDate = readLocalDateOf(time);
        lastTime = time;
    }
    return lastDate;
}

} // namespace

QString getStreamId(const QString& time, const QString& meetingId, int userId, StreamMedia mediaType,
                    const QString& saveType, int orgId) {
    const QString organisation = orgId > 0 ? concat(orgId, "@") : "";
    const QString saving = meetingId.startsWith('3') ? "0" : mediaType == StreamMedia::AUDIO ? "1" : saveType;
    return concat(localDateOf(time), "@", organisation, meetingId, "@", userId, "@", nameOf(mediaType), "@", saving);
}

QString getStreamId(const MeetingVO& meeting, int userId, StreamMedia mediaType) {
    return getStreamId(meeting.meetingStartTime, meeting.meetingId, userId, mediaType, "1", meeting.orgId);
}

QString getScreenShareStreamId(int userId) {
    return concat(ClientConfig::velquoScreenShare, userId);
}

StreamSettingVO newStreamSettingVO(const QString& streamId, StreamMedia mediaType, StreamDirection streamType) {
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
