#pragma once

#include "events/packer/BaseSendEvent.h"
#include "platform/events/Event.h"
#include "service/parse/records/SystemRecords.h"

#include <variant>

namespace velquo {

/// Replaces the session's setting word.
struct PackSystemToServerSyncSettingEvent : Event {
    static constexpr EventType SYNC_SETTING{
        "com.velquo.events.packer.system.PackSystemToServerSyncSettingEvent.syncSetting"};

    PackSystemToServerSyncSettingEvent(EventType type, int setting) : Event(type), setting(setting) {}

    int setting;
};

/// Sends the countdown's state.
struct PackSystemToServerSyncCountEvent : Event {
    static constexpr EventType ENTER_COUNT_DOWN{"event.PackSystemToServerSyncCountEvent.ENTER_COUNT_DOWN"};

    PackSystemToServerSyncCountEvent(EventType type, CountConfConst forwardType, SystemConst status, int second,
                                     bool totalTimeCache)
        : Event(type), forwardType(forwardType), status(status), second(second), totalTimeCache(totalTimeCache) {}

    CountConfConst forwardType;
    SystemConst status;
    int second;
    /// Whether a start remembers its seconds as the total.
    bool totalTimeCache;
};

/// Starts, answers, stops or publishes a vote.
struct PackSystemToServerTheVotetEvent : Event {
    static constexpr EventType START_THE_VOTE{"event.lib.PackSystemToServerTheVotetEvent.START_THE_VOTE"};
    static constexpr EventType STUDENT_VOTE{"event.PackSystemToServerTheVotetEvent.STUDENT_VOTE"};
    static constexpr EventType END_VOTE{"event.PackSystemToServerTheVotetEvent.END_VOTE"};
    static constexpr EventType STOP_VOTE{"event.PackSystemToServerTheVotetEvent.Theach_StopVote"};
    static constexpr EventType CLICK_OPEN_VOTE{"event.lib.PackSystemToServerTheVotetEvent.CLICK_OPEN_VOTE"};

    explicit PackSystemToServerTheVotetEvent(EventType type, VoteQuestion question = {}, int result = 0)
        : Event(type), question(std::move(question)), result(result) {}

    /// For a start.
    VoteQuestion question;
    /// For an answer.
    int result;
};

/// Sends a record whose payload is already filled.
struct PackSystemToServerEvent : Event {
    static constexpr EventType RANDOM_SELECT{"PackSystemToServerEvent.RANDOM_SELECT"};
    static constexpr EventType SYNC_VIDEO_LIVE_ON{"PackSystemToServerEvent.SYNC_VIDEO_LIVE_ON"};
    static constexpr EventType SYNC_SCREEN_SHARE_ON{"PackSystemToServerEvent.SYNC_SCREEN_SHARE_ON"};
    static constexpr EventType CHANGE_SESSION_MODE{"PackSystemToServerEvent.CHANGE_SESSION_MODE"};

    using Payload = std::variant<PackSystemCmd_7, PackSystemCmd_10, PackSystemCmd_11, PackSystemCmd_22>;

    PackSystemToServerEvent(EventType type, Payload vo) : Event(type), vo(std::move(vo)) {}

    Payload vo;
};

/// Switches the centre tab for the room.
struct PackSystemToServerSyncNavTabEvent : Event {
    static constexpr EventType SYNC_NAV_TAB{"PackSystemToServerSyncNavTabEvent.SYNC_NAV_TAB"};

    PackSystemToServerSyncNavTabEvent(EventType type, TopTabType tab) : Event(type), tab(tab) {}

    TopTabType tab;
};

/// Sends the presenter's pointer.
struct PackSystemToServerSyncMouseFollowEvent : Event {
    static constexpr EventType SYNC_MOUSE_FOLLOW{
        "PackSyPackSystemToServerSyncMouseFollowEventtemToServerScreenShareEvent.SYNC_MOUSE_FOLLOW"};

    PackSystemToServerSyncMouseFollowEvent(EventType type, int status, QPointF position)
        : Event(type), status(status), position(position) {}

    int status;
    QPointF position;
};

/// Asks for a user's voice settings.
struct PackSystemToServerGetVoiceSettingEvent : Event {
    static constexpr EventType GET_VOICE_SETTING{"PackSystemToServerGetVoiceSettingEvent.GET_VOICE_SETTING"};

    PackSystemToServerGetVoiceSettingEvent(EventType type, int uId) : Event(type), uId(uId) {}

    int uId;
};

/// A request that carries a user's voice settings.
struct VoiceSettingRequestEvent : Event {
    VoiceSettingRequestEvent(EventType type, int userId, AudioSettingVO audioSetting)
        : Event(type), userId(userId), audioSetting(std::move(audioSetting)) {}

    int userId;
    AudioSettingVO audioSetting;
};

/// Publishes the own voice settings.
struct PackSystemToServerSetVoiceSettingEvent : VoiceSettingRequestEvent {
    static constexpr EventType SET_VOICE_SETTING{"PackSystemToServerSetVoiceSettingEvent.SET_VOICE_SETTING"};

    using VoiceSettingRequestEvent::VoiceSettingRequestEvent;
};

/// Changes a user's voice settings.
struct PackSystemToServerModifyVoiceSettingEvent : VoiceSettingRequestEvent {
    static constexpr EventType MODIFY_VOICE_SETTING{"PackSystemToServerModifyVoiceSettingEvent.MODIFY_VOICE_SETTING"};

    using VoiceSettingRequestEvent::VoiceSettingRequestEvent;
};

/// Changes the rights of a whole class.
struct PackSystemToServerChangeSettingEvent : BaseSendEvent {
    static constexpr EventType CHANGE_SETTING{"PackSystemToServerChangeSettingEvent.CHANGE_SETTING"};

    using BaseSendEvent::BaseSendEvent;

    /// 0 means the members; any other number everybody but the teacher side.
    int allMember = 0;
    RightChange audioType = RightChange::KEEP;
    RightChange vedioType = RightChange::KEEP;
    RightChange paintType = RightChange::KEEP;
};

} // namespace velquo
