/*
 * Encodes outgoing commands about users, such as joining, leaving, speaking and raising a hand,
 * and turns incoming ones into events. The two directions are not mirror images: commands are sent
 * as a few ids and flags, while joins and audio or video changes arrive under separate notify
 * commands with a whole user record. Fields carry no tags, so each case must keep the exact wire
 * order. User and room ids are both 32-bit, so swapping them compiles and silently mixes up the
 * two.
 */
#include "events/packer/PackUserEvents.h"
#include "service/parse/packers/ModulePackers.h"
#include "service/parse/packers/SharedRecords.h"

namespace velquo {

using PackUserUtils::onUserUnPack;

void UserPacker::writePayload(const PackCmdInVO& record, ByteBuffer& out) const {
    using enum PackUserType;
    switch (PackUserType{record.commandType}) {
    case USER_JOIN_ROOM: {
        const auto& join = as<PackUserCmd_1>(record);
        out.writeI32(join.joinUserId).writeI32(join.joinRoomId).writeI32(join.lastRoomId);
        break;
    }
    case USER_LEAVE_ROOM: {
        const auto& leave = as<PackUserCmd_2>(record);
        out.writeI32(leave.leaveUserId).writeI32(leave.leaveRoomId);
        break;
    }
    case USER_ROOM_USERS: {
        const auto& range = as<PackUserCmd_5>(record);
        out.writeI32(range.start).writeI32(range.end);
        break;
    }
    case SYNC_SPEEK_ON: {
        const auto& speaking = as<PackUserCmd_6>(record);
        out.writeI32(speaking.targetUserId).writeBool(speaking.isOn);
        break;
    }
    case SYNC_USER_AUTH: {
        const auto& right = as<PackUserCmd_7>(record);
        out.writeI32(right.targetUserId).writeBool(right.isOn).writeI32(codeOf(right.auth));
        break;
    }
    case SYNC_VIDEO_ON: {
        const auto& camera = as<PackUserCmd_8>(record);
        out.writeI32(camera.targetUserId).writeBool(camera.isOn);
        break;
    }
    case SYNC_USER_HANDS_UP: {
        const auto& hand = as<PackUserCmd_15>(record);
        // The room id leads here and in SET_FOCUS_USER, whereas joining and leaving put the user
        // id first.
        out.writeI32(hand.roomId).writeI32(hand.handsUpUserId).writeBool(hand.isHandsup);
        break;
    }
    case SET_FOCUS_USER: {
        const auto& focus = as<PackUserCmd_16>(record);
        out.writeI32(focus.targetRoomId).writeI32(focus.focusUserId).writeBool(focus.isFocus);
        break;
    }
    default: break;
    }
}

void UserPacker::readPayload(int commandType, const ByteBaseCommandData& base, ByteBuffer& in) {
    using enum PackUserType;
    switch (PackUserType{commandType}) {
    case USER_LEAVE_ROOM:
        dispatch(PackUserEvent{PackUserEvent::PACK_USER_LEAVE_ROOM,
                               PackUserOut_2{.userId = in.readI32(), .roomId = in.readI32()}});
        break;
    case USER_JOIN_NOTIFY:
        // The payload supplies the user record; the room and the time come from the frame's base
        // data.
        dispatch(
            PackUserJoinRoomEvent{PackUserJoinRoomEvent::PACK_USER_JION_ROOM,
                                  {.roomId = base.roomId, .uservo = onUserUnPack(in), .timestamp = base.sendTime}});
        break;
    case USER_ROOM_USERS:
        dispatch(PackUserGetRoomUsersEvent{PackUserGetRoomUsersEvent::PACK_USER_GET_USER_LIST,
                                           {.roomId = in.readI32(), .uservos = PackUserUtils::unpackUserList(in)}});
        break;
    case SYNC_USER_AUTH: {
        // The flag lies between the user and the right on the wire, but the event takes the right
        // before the flag. Braced arguments are evaluated left to right, so reading inline would
        // start the right at the flag's byte. The locals keep the wire order.
        const int userId = in.readI32();
        const bool isOn = in.readBool();
        dispatch(
            PackUserSynAuthEvent{PackUserSynAuthEvent::PACK_USER_SYN_AUTH, userId, UserAuthType{in.readI32()}, isOn});
        break;
    }
    case SYNC_AUDIO_ON_NOTIFY:
        dispatch(PackUserSynAudioEvent{PackUserSynAudioEvent::PACK_USER_SYN_AUDIO, onUserUnPack(in)});
        break;
    case SYNC_VIDEO_ON_NOTIFY:
        dispatch(PackUserSynVideoEvent{PackUserSynVideoEvent::PACK_USER_SYN_VIDEO, onUserUnPack(in)});
        break;
    case SYNC_USER_HANDS_UP:
        dispatch(
            PackUserEvent{PackUserEvent::SYNC_USER_HANDS_UP,
                          PackUserOut_15{.roomId = in.readI32(), .userId = in.readI32(), .isHandsUp = in.readBool()}});
        break;
    case SET_FOCUS_USER:
        dispatch(PackUserEvent{
            PackUserEvent::SET_FOCUS_USER,
            PackUserOut_16{.targetRoomId = in.readI32(), .focusUserId = in.readI32(), .isFocus = in.readBool()}});
        break;
    // USER_JOIN_ROOM, SYNC_SPEEK_ON and SYNC_VIDEO_ON can be sent but end up here when received
    // and raise no event; the notify cases above cover those changes.
    default: break;
    }
}

} // namespace velquo
