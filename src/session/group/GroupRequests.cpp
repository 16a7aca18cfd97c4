/*
 * Turns events about rooms into packets for the server, one command to a request, without touching
 * the local models. Choosing a group leader takes two steps: GroupUserItemSetTeamCommand raises a
 * change-host event, and SeRoomChangeHosterCommand packs and sends it.
 */
#include "session/group/GroupRequests.h"

#include "app/log/Logger.h"
#include "service/parse/JsonParser.h"

namespace velquo {

void SeRoomCreateRoomsCommand::execute() {
    PackRoomCmd_12 request;
    request.mode = event().mode;
    request.members = event().members;
    request.groups = event().groups;
    send(request);
}

void SeRoomCreateRoomCommand::execute() {
    // Goes out with its fields untouched, as the event brings no values to fill in.
    PackRoomCmd_13 request;
    send(request);
    Logger::log("SeRoomCreateRoomCommand");
}

void SeRoomDeleteRoomsThanMainroomCommand::execute() {
    PackRoomCmd_14 request;
    send(request);
    Logger::log("SeRoomDeleteRoomsThanMainroomCommand obj=" + JsonParser::toString(request));
}

void SeRoomDeleteRoomCommand::execute() {
    PackRoomCmd_15 request;
    request.targetRoomId = event().roomId;
    send(request);
    Logger::log("SeRoomDeleteRoomCommand obj=" + JsonParser::toString(request));
}

void SeRoomTempBackToMainRoomCommand::execute() {
    PackRoomCmd_19 request;
    send(request);
    Logger::log("SeRoomTempBackToMainRoomCommand obj=" + JsonParser::toString(request));
}

void SeRoomBackToGroupCommand::execute() {
    PackRoomCmd_20 request;
    send(request);
}

void SeRoomChangeHosterCommand::execute() {
    PackRoomCmd_5 request;
    request.hostId = event().hostId;
    request.targetRoomId = event().roomId;
    send(request);
}

void GroupUserItemSetTeamCommand::execute() {
    Logger::log(concat("GroupUserItemSetTeamCommand roomId=", event().roomId, " userId=", event().userId));
    using Request = PackRoomToServerChangeHostEvent;
    // The user goes before the room here, the reverse of GroupUserItemEvent's constructor. Both
    // are plain ints there, so mind the order: user 21 for room 4 must arrive as hostId 21 and
    // targetRoomId 4.
    dispatch(Request{Request::CHANGE_HOST, event().userId, event().roomId});
}

} // namespace velquo
