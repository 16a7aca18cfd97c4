/*
 * Carries votes between the server and the panel. Incoming starts and results are logged and
 * dispatched again as events for the user interface. Outgoing actions take two steps:
 * TheSyncVoteCommand turns the panel's event into a request, and SesystemSyncTheVoteCommand picks
 * the record for that request and sends it.
 */
#include "tools/vote/VoteCommands.h"

#include "app/log/Logger.h"
#include "service/parse/JsonParser.h"

namespace velquo {

namespace {

using VoteRequest = PackSystemToServerTheVotetEvent;

EventType requestFor(EventType action) {
    if (action == TheVoteViewEvent::START_THE_VOTE)
        return VoteRequest::START_THE_VOTE;
    if (action == TheVoteViewEvent::STUDENT_VOTE)
        return VoteRequest::STUDENT_VOTE;
    // Whatever is not a start, an answer or a stop becomes END_VOTE, so a new action needs its own
    // branch above.
    return action == TheVoteViewEvent::STOP_VOTE ? VoteRequest::STOP_VOTE : VoteRequest::END_VOTE;
}

} // namespace

void ReSystemStartTheVoteCommand::execute() {
    const auto& question = std::get<VoteQuestion>(event().obj);
    Logger::log(concat("ReSystemStartTheVoteCommand size=", question.size, " second=", question.second));
    dispatch(LibTheVoteStartEvent{LibTheVoteStartEvent::RETURN_START_THEVOTE, question});
}

void ReSystemEndTheVoteCommand::execute() {
    const VoteResults& results = event().obj;
    Logger::log(concat("ReSystemEndTheVoteCommand answers=", results.result2.size()));
    dispatch(LibEndTheVoteEvent{LibEndTheVoteEvent::END_THEVOTE, results.result2, results.size});
}

void TheSyncVoteCommand::execute() {
    Logger::log(concat("TheSyncVoteCommand ", event().type()));
    // Question and result both travel along, whatever the action; the sending command reads only
    // the one its request needs.
    dispatch(VoteRequest{requestFor(event().type()), event().question, event().result});
}

void SesystemSyncTheVoteCommand::execute() {
    const EventType request = event().type();
    // Only a start and an answer carry data; the other records are sent as they are constructed.
    // An unknown request sends nothing.
    if (request == VoteRequest::START_THE_VOTE) {
        PackSystemCmd_4 start;
        start.question = event().question;
        sendAndLog(std::move(start));
    } else if (request == VoteRequest::STUDENT_VOTE) {
        PackSystemCmd_5 answer;
        answer.result = event().result;
        sendAndLog(std::move(answer));
    } else if (request == VoteRequest::STOP_VOTE) {
        sendAndLog(PackSystemCmd_18{});
    } else if (request == VoteRequest::END_VOTE) {
        sendAndLog(PackSystemCmd_6{});
    } else if (request == VoteRequest::CLICK_OPEN_VOTE) {
        sendAndLog(PackSystemCmd_31{});
    }
}

void SesystemSyncTheVoteCommand::sendAndLog(PackCmdInVO&& record) const {
    // The record is not moved into send, because the log still reads it afterwards.
    send(record);
    Logger::log("SesystemSyncTheVoteCommand :" + JsonParser::toString(record));
}

} // namespace velquo
