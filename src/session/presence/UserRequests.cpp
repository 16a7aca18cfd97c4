/*
 * Passes the application's user events on to the server as packets. The first three commands
 * forward the packet that the event already carries, while the other three build one from the
 * event's separate fields before they send it.
 */
#include "session/presence/UserRequests.h"

#include "app/log/Logger.h"
#include "service/parse/JsonParser.h"

namespace velquo {

// The event must carry a PackUserCmd_2: on a variant that holds another alternative, std::get
// throws. The next two commands depend on their own packet types in the same way.
void SeUserLeaveRoomCommand::execute() {
    auto& leave = std::get<PackUserCmd_2>(event().params);
    send(leave);
    Logger::log_fc("group", "离开房间  SeUserLeaveRoomCommand obj=" + JsonParser::toString(leave));
}

void SeUserSyncHandsUpCommand::execute() {
    auto& hand = std::get<PackUserCmd_15>(event().params);
    send(hand);
    Logger::log("[登录][lib] SeUserSyncHandsUpCommand obj=" + JsonParser::toString(hand));
}

void SeUserSetFocusUserCommand::execute() {
    auto& focus = std::get<PackUserCmd_16>(event().params);
    send(focus);
    Logger::log_fc("焦点用户", JsonParser::toString(focus));
}

void SeUserSynAudioCommand::execute() {
    PackUserCmd_6 state;
    state.targetUserId = event().userId;
    state.isOn = event().isOn;
    send(state);
    Logger::log(concat("[lib] SeUserSynAudioCommand 向服务端请求同步用户是否正在语音: userId=", state.userId,
                       "isOn=", state.isOn));
}

void SeUserSynVideoCommand::execute() {
    PackUserCmd_8 state;
    state.targetUserId = event().userId;
    state.isOn = event().isOn;
    send(state);
}

// The packet names the affected user in targetUserId, and says with auth which right is meant and
// with isOn whether it is given.
void SeUserSynAuthCommand::execute() {
    PackUserCmd_7 right;
    right.forwardType = event().forwardType;
    right.targetUserId = event().userId;
    right.isOn = event().isOn;
    right.auth = event().auth;
    send(right);
}

} // namespace velquo
