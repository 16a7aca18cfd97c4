#pragma once

#include "media/stream/StreamSettingVO.h"
#include "service/constants/UserConstants.h"

namespace velquo {

struct MeetingVO;

/// The names of streams, which every client of a class derives alike, and their settings records.
namespace StreamUtil {

/// `time` is the session's start in milliseconds since 1970; it counts by the device's local date.
QString getStreamId(const QString& time, const QString& meetingId, int userId, StreamMedia mediaType,
                    const QString& saveType = "1", int orgId = -1);
/// The name of a user's audio or video in a session.
QString getStreamId(const MeetingVO& meeting, int userId, StreamMedia mediaType);
QString getScreenShareStreamId(int userId);

StreamSettingVO newStreamSettingVO(const QString& streamId, StreamMedia mediaType, StreamDirection streamType);

/// Whether streams of this role are given the longer buffer.
bool hasTrialBuffer(UserRoleType role);
/// Sets the buffer times that the configuration gives the role.
void checkBufferTime(StreamSettingVO& setting, UserRoleType role);

} // namespace StreamUtil

} // namespace velquo
