/*
 * Keeps the session's mode and status in the meeting model and tells the client about them. A mode
 * from the server is stored first and announced afterwards, so listeners that read the model find
 * the new value. The file also sends mode changes and heartbeats.
 */
#include "session/meeting/MeetingCommands.h"

#include "app/config/LanguageUtil.h"
#include "app/log/Logger.h"
#include "service/parse/JsonParser.h"
#include "service/parse/records/MeetingRecords.h"
#include "session/meeting/IMeetingModel.h"

namespace velquo {
namespace {

QString statusLabel(const MeetingVO& meeting) {
    switch (meeting.currentSessionMode) {
    case SessionMode::SESSION_BEGIN: return LanguageUtil::getText(539);
    // A running session shows its own title; the other modes take a language text.
    case SessionMode::SESSION_ON: return meeting.topTitle;
    case SessionMode::SESSION_DISCUSSION: return LanguageUtil::getText(170);
    case SessionMode::SESSION_BREAK: return LanguageUtil::getText(541);
    case SessionMode::SESSION_END: return LanguageUtil::getText(542);
    }
    return {};
}

} // namespace

void SeSystemChangeModeCommand::execute() {
    // The event must hold this very packet type, as std::get throws on another alternative.
    auto& request = std::get<PackSystemCmd_22>(event().vo);
    send(request);
    Logger::log("SeSystemChangeModeCommand obj=" + JsonParser::toString(request));
}

void ReSystemChangeSessionMode::execute() {
    meetingModel->meetingVO()->currentSessionMode = std::get<PackSystemOut_22>(event().value).currentSessionMode;
    dispatch(MeetingEvent{MeetingEvent::MEETING_MODE_CHANGE});
}

void UpdateSessionStatusCommand::execute() {
    const MeetingVO& meeting = *meetingModel->meetingVO();
    const UserVO& self = *userModel->userself()->uservo();
    const SessionMode mode = meeting.currentSessionMode;
    Logger::log(concat("UpdateSessionStatusCommand status=", mode));

    // The result is written into the event itself, where whoever raised it can read it.
    event().roomId = self.roomId;
    // A teacher-side user may edit the status during a break, but no longer once the session has
    // ended.
    event().statusvo = {.status = mode,
                        .label = statusLabel(meeting),
                        .editStatusAuth = isTeacherSide(self.role) && mode != SessionMode::SESSION_END};
}

void AnnounceMeetingStatusCommand::execute() {
    // The status event carries its code, whereas the mode event carries no value.
    dispatch(MeetingEvent{MeetingEvent::MEETING_STATUS_CHANGE, codeOf(meetingModel->meetingVO()->status)});
    dispatch(MeetingEvent{MeetingEvent::MEETING_MODE_CHANGE});
}

void SeHeartBeatRequestCommand::execute() {
    PackHeartBeatCmd beat;
    send(beat);
}

} // namespace velquo
