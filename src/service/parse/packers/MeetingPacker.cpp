/*
 * Writes the login and reads what the server says about the session. The login payload joins the
 * fields of a user and a meeting into one flat run with no markers between them, so both ends
 * depend on the same order and widths. Incoming connect, close and disconnect commands each become
 * a `PackMeetingEvent`; other commands raise nothing.
 */
#include "app/log/Logger.h"
#include "events/packer/PackMeetingEvents.h"
#include "platform/base/Numbers.h"
#include "service/parse/packers/ModulePackers.h"
#include "service/parse/packers/SharedRecords.h"

namespace velquo {

namespace {

void writeLogin(const UserVO& user, const MeetingVO& meeting, ByteBuffer& out) {
    constexpr int RESERVED = 0;
    // The seven user fields stand in the order and widths that `PackUserUtils::unpackIdentity`
    // reads from the reply.
    out.writeI32(user.userId).writeI8(codeOf(user.role)).writeUtf(user.userName).writeUtf(user.nickName);
    out.writeI32(user.fromType).writeI32(user.currentMarkNum).writeI8(user.mainTeacher);
    out.writeUtf(meeting.token).writeUtf(meeting.meetingId).writeUtf(meeting.meetingName);
    out.writeI16(meeting.maxSeats).writeI16(meeting.maxMembers);
    out.writeI32(meeting.confMRoomId).writeI32(meeting.confServerPort).writeUtf(meeting.confServerIp);
    out.writeUtf(numberText(meeting.meetingCreateTime));
    out.writeUtf(meeting.meetingStartTime).writeUtf(meeting.meetingEndTime);
    // The zero byte holds a place before the mode; without it the fields that follow would shift
    // by one byte.
    out.writeI8(RESERVED).writeI8(codeOf(meeting.mode));
    out.writeI32(meeting.orgId).writeI32(meeting.courseId).writeI32(meeting.topicId).writeI32(meeting.auth);
}

LoginReply readLoginReply(ByteBuffer& in) {
    // Comes ahead of the identity, so it is held here until `reply.user` exists.
    const int roomId = in.readI32();
    LoginReply reply{.user = PackUserUtils::unpackIdentity(in),
                     .mode = TeachingMode{in.readI8()},
                     .allowedSessionAuthority = in.readI32(),
                     .currentClassMode = MeetingStatus{in.readI8()},
                     .setting = in.readI32(),
                     .currentSessionMode = SessionMode{in.readI8()}};
    reply.user.roomId = roomId;
    return reply;
}

} // namespace

void MeetingPacker::writePayload(const PackCmdInVO& record, ByteBuffer& out) const {
    if (PackMeetingType{record.commandType} == PackMeetingType::USER_CONNECT) {
        const auto& login = as<PackMeetingCmd_1>(record);
        writeLogin(login.userVo, login.meetingVo, out);
    }
}

void MeetingPacker::readPayload(int commandType, const ByteBaseCommandData& base, ByteBuffer& in) {
    using enum PackMeetingType;
    switch (PackMeetingType{commandType}) {
    case USER_CONNECT: dispatch(PackMeetingEvent{PackMeetingEvent::PACK_MEETING_CONNECTED, readLoginReply(in)}); break;
    case MEETING_CLOSED: dispatch(PackMeetingEvent{PackMeetingEvent::PACK_MEETING_CLOSED}); break;
    case USER_DISCONNECT:
        // No payload is read: room and user are taken from the base record.
        dispatch(PackMeetingEvent{PackMeetingEvent::PACK_MEETING_DISCONNECT,
                                  DroppedUser{.roomId = base.roomId, .userId = base.userId}});
        break;
    }
}

void MeetingPacker::logError(int code) const {
    Logger::error("unpack", QString::number(code));
}

} // namespace velquo
