#pragma once

#include "service/constants/SessionConstants.h"
#include "service/parse/records/PackCmdInVO.h"
#include "session/meeting/MeetingVO.h"
#include "session/user/UserVO.h"

namespace velquo {

template <PackMeetingType Command, PackCommandForwardType Forward>
using PackMeetingCmd = PackCmdOf<PackModuleType::MEETING, Command, Forward>;

// To the server.

/// The login. Its JSON leaves the token out.
struct PackMeetingCmd_1 : PackMeetingCmd<PackMeetingType::USER_CONNECT, PackCmdInVO::FORWARD_CALL> {
    [[nodiscard]] QJsonObject toJson() const override;

    UserVO userVo;
    MeetingVO meetingVo;
};

/// The heartbeat request.
struct PackHeartBeatCmd : PackCmdInVO {
    PackHeartBeatCmd() {
        appModule = PackModuleType::HEART_BEAT;
        protocolType = PackProtocolType::HEART_REQUEST;
    }
};

// From the server.

/// The own user and the state of the session, as the server sees them.
struct LoginReply {
    UserVO user;
    TeachingMode mode{};
    int allowedSessionAuthority = 0;
    MeetingStatus currentClassMode{};
    /// The word of `GlobalSettingConst` bits.
    int setting = 0;
    SessionMode currentSessionMode{};
};

/// A user who has dropped out of the session.
struct DroppedUser {
    int roomId = 0;
    int userId = 0;
};

/// A text that the server pushes to the class.
struct ServerNotice {
    MessageType type{};
    QString msg;
    /// Milliseconds since 1970.
    double timestamp = 0;
};

} // namespace velquo
