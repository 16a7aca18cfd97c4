/*
 * Defines the class-wide events: each struct pairs one or more event type constants with the data
 * that belongs to them. A sender builds the struct with one of its constants and a record, and a
 * listener picks its reaction by the type and then reads the public field. The constructors store
 * what they get and check nothing, so the match between type and data is the sender's duty. Votes
 * are spread over several structs because a start, a stop and published results carry different
 * data.
 */
#pragma once

#include "platform/events/Event.h"
#include "service/parse/records/SystemRecords.h"

#include <variant>

namespace velquo {

/// The session's setting word has changed.
struct PackSystemSyncSettingEvent : Event {
    // A static constexpr member is implicitly inline, so this header can be included in many
    // source files without duplicate definitions.
    static constexpr EventType PACK_SYSTEM_SYNC_SETTING{"ReSystemSyncSettingEvent.PACK_MEETING_DISCONNECT"};

    PackSystemSyncSettingEvent(EventType type, int obj) : Event(type), obj(obj) {}

    int obj;
};

/// The countdown's state has arrived.
struct PackSystemCountDownEvent : Event {
    static constexpr EventType PACK_SYSTEM_COUNT_DOWN{"ReSystemSyncSettingEvent.PACK_SYSTEM_COUNT_DOWN"};

    PackSystemCountDownEvent(EventType type, CountDownState obj) : Event(type), obj(obj) {}

    CountDownState obj;
};

/// A vote has started, or one more user has answered.
struct PackSystemVoteStartEvent : Event {
    // Two types share this struct, and its payload can hold either of two records. Look at the
    // type before reading the payload.
    static constexpr EventType PACK_SYSTEM_VOTE_START{"PackSystemVoteStartEvent.PACK_SYSTEM_VOTE_START"};
    static constexpr EventType PACK_SYSTEM_VOTE_JIAJIA{"event.PackSystemVoteStartEvent.PACK_SYSTEM_VOTE_JIAJIA"};

    using Payload = std::variant<VoteQuestion, VoteTally>;

    // Does not check that the alternative fits the type. A listener that calls std::get for the
    // record that is not held gets std::bad_variant_access; std::get_if returns null instead.
    PackSystemVoteStartEvent(EventType type, Payload obj) : Event(type), obj(std::move(obj)) {}

    Payload obj;
};

/// A vote's results have been published.
struct PackSystemVoteEndEvent : Event {
    static constexpr EventType PACK_SYSTEM_VOTE_END{"PackSystemVoteEndEvent.PACK_SYSTEM_VOTE_END"};

    // The results are taken by value: a temporary or moved argument is moved into the field, while
    // a named one is copied and stays intact.
    PackSystemVoteEndEvent(EventType type, VoteResults obj) : Event(type), obj(std::move(obj)) {}

    VoteResults obj;
};

/// The teacher has ended the answering.
struct PackSystemVoteStopEvent : Event {
    // The type is the whole message here: the struct adds no field and takes over the constructors
    // of Event.
    static constexpr EventType PACK_SYSTEM_VOTE_STOP{"PackSystemVoteEndEvent.PACK_SYSTEM_VOTE_STOP"};

    using Event::Event;
};

/// The teacher has opened the vote tool.
struct PackSystemVoteOpenEvent : Event {
    static constexpr EventType OPEN_VOTE{"event.PackSystemVoteOpenEvent.OPEN_VOTE"};

    using Event::Event;
};

/// The presenter's pointer has moved.
struct PackSystemSyncMouseFollowEvent : Event {
    static constexpr EventType PACK_SYSTEM_SYNC_MOUSE_FOLLOW{
        "PackSystemSyncMouseFollowEvent.PACK_SYSTEM_SYNC_MOUSE_FOLLOW"};

    PackSystemSyncMouseFollowEvent(EventType type, PointerState obj) : Event(type), obj(obj) {}

    PointerState obj;
};

/// A user's voice settings have arrived.
struct PackSystemGetVoiceSettingEvent : Event {
    static constexpr EventType PACK_SYSTEM_GET_VOICE_SETTING{
        "PackSystemGetVoiceSettingEvent.PACK_SYSTEM_GET_VOICE_SETTING"};

    PackSystemGetVoiceSettingEvent(EventType type, VoiceSetting obj) : Event(type), obj(std::move(obj)) {}

    VoiceSetting obj;
};

/// The further class-wide changes. The alternatives of the payload are in the order of the types.
struct PackSystemEvent : Event {
    static constexpr EventType RANDOM_START{"com.velquo.events.packer.system.PackSystemEvent.randomStart"};
    static constexpr EventType RANDOM_SELECT{"com.velquo.events.packer.system.PackSystemEvent.randomSelect"};
    static constexpr EventType SYNC_NAV_TAB{"com.velquo.events.packer.system.PackSystemEvent.syncNavTab"};
    static constexpr EventType SYNC_VIDEO_LIVE_ON{"com.velquo.events.packer.system.PackSystemEvent.SYNC_VIDEO_LIVE_ON"};
    static constexpr EventType SYNC_SCREEN_SHARE_ON{
        "com.velquo.events.packer.system.PackSystemEvent.syncScreenShareOn"};
    static constexpr EventType CHANGE_ALL_SETTING{"com.velquo.events.packer.system.PackSystemEvent.changeAllSetting"};
    static constexpr EventType CHANGE_SESSION_MODE{"com.velquo.events.packer.system.PackSystemEvent.modeChange"};

    using Payload = std::variant<std::monostate, PackSystemOut_7, NavTabChange, PackSystemOut_10, PackSystemOut_11,
                                 ClassRightsChange, PackSystemOut_22>;

    // Without a second argument the payload is std::monostate, the first alternative, which suits
    // RANDOM_START. Any other type needs its record: SYNC_NAV_TAB is the third type, so it goes
    // with NavTabChange at index 2. A new type therefore needs its alternative at the same
    // position, or the pairing shifts for those after it.
    explicit PackSystemEvent(EventType type, Payload value = {}) : Event(type), value(std::move(value)) {}

    Payload value;
};

} // namespace velquo
