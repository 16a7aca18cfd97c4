#pragma once

#include "platform/events/Event.h"
#include "service/parse/records/SystemRecords.h"

namespace velquo {

namespace VoteConst {

// The kinds of vote. The first is spelt with a zero.
inline constexpr int RADI0 = 1;
inline constexpr int MULTIPLE = 2;

/// A to D.
inline constexpr int MAX_OPTIONS = 4;

} // namespace VoteConst

/// A running vote, as the popup layer hands it to the panel.
struct TheVoteVo : VoteQuestion {
    bool isTeach = false;
    /// The other users of the room.
    int allUser = 0;
};

/// A vote has started.
struct LibTheVoteStartEvent : Event {
    static constexpr EventType RETURN_START_THEVOTE{"event.lib.LibTheVoteStartEvent.RETURN_START_THEVOTE"};

    LibTheVoteStartEvent(EventType type, VoteQuestion question) : Event(type), question(std::move(question)) {}

    VoteQuestion question;
};

/// A vote's results have been published.
struct LibEndTheVoteEvent : Event {
    static constexpr EventType END_THEVOTE{"event.LibEndTheVoteEvent.END_THEVOTE"};

    LibEndTheVoteEvent(EventType type, std::vector<VoteAnswer> objs, int size)
        : Event(type), objs(std::move(objs)), size(size) {}

    std::vector<VoteAnswer> objs;
    /// The number of options.
    int size;
};

/// What the user did in the vote panel.
struct TheVoteViewEvent : Event {
    static constexpr EventType START_THE_VOTE{"event.TheVoteViewEvent.START_THE_VOTE"};
    static constexpr EventType STUDENT_VOTE{"event.TheVoteViewEvent.STUDENT_VOTE"};
    static constexpr EventType STOP_VOTE{"event.ThevoteViewEvent.Stop_Vote"};
    static constexpr EventType END_VOTE{"event.ThevoteViewEvent.END_VOTE"};

    using Event::Event;

    /// For a start.
    VoteQuestion question;
    /// For an answer: bit i is set when option i is chosen.
    int result = 0;
};

} // namespace velquo
