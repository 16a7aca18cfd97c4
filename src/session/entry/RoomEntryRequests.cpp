/*
 * Sends the requests of room entry in two stages. The Get commands choose the scope, such as the
 * own room or the whole session, and raise an event; the Se command bound to that event type
 * copies its fields into a packet and sends it. The join has no Get stage here.
 */
#include "session/entry/RoomEntryRequests.h"

#include "app/log/Logger.h"
#include "service/parse/JsonParser.h"

namespace velquo {

void SeUserJoinRoomCommand::execute() {
    PackUserCmd_1 join;
    join.joinUserId = event().userId;
    join.joinRoomId = event().roomId;
    join.lastRoomId = event().lastRoomId;
    send(join);
    Logger::log_fc("group", "[登录][lib] SeUserJoinRoomCommand obj=" + JsonParser::toString(join));
}

void GetSelfRoomInitData::execute() {
    using Request = PackRoomToServerGetInitDataEvent;
    dispatch(Request{Request::GET_INIT_DATA, userModel->userself()->roomId()});
}

void SeRoomGetInitDataCommand::execute() {
    PackRoomCmd_3 request;
    request.targetRoomId = event().roomId;
    send(request);
    Logger::log("[登录][lib] SeRoomGetInitDataCommand obj=" + JsonParser::toString(request));
}

void GetMeetingUsers::execute() {
    using Request = PackUserToServerGetRoomUsersEvent;
    // This value takes the place of a room id. ReUserGetRoomUsersCommand compares the answer's
    // room id with it to tell a whole-session list from that of one room.
    dispatch(Request{Request::TO_SERVER_GET_ULIST, RoomConstants::MEETING_ROOM_USERS});
}

void SeUserGetRoomUsersCommand::execute() {
    PackUserCmd_5 request;
    // Names the own user, who is asking; the room and the range come from the event.
    request.userId = userModel->userself()->userId();
    request.roomId = event().roomId;
    request.start = event().startIndex;
    request.end = event().endIndex;
    sendAsIs(request);
    Logger::log("[登录][lib] SeUserGetRoomUsersCommand obj=" + JsonParser::toString(request));
}

void GetMeetingRooms::execute() {
    dispatch(PackRoomToServerGetRoomListEvent{PackRoomToServerGetRoomListEvent::GET_ROOM_LIST});
}

void SeRoomGetRoomListCommand::execute() {
    PackRoomCmd_4 request;
    request.start = event().startIndex;
    request.end = event().endIndex;
    send(request);
}

} // namespace velquo
