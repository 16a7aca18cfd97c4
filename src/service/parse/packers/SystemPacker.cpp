/*
 * Carries class-wide state such as countdowns, votes, draws, screen sharing, voice settings and
 * member rights between records and payload bytes. Outgoing records pass through writePayload,
 * incoming payloads through readPayload, which dispatches each decoded result as an event. Several
 * writers and readers form pairs that must keep the same field order and widths, so a change to
 * one needs the same change in the other. Other commands are asymmetric: what arrives holds more
 * than what was sent, or takes its room or sender from the frame's base data.
 */
#include "events/packer/PackSystemEvents.h"
#include "service/parse/packers/ModulePackers.h"

namespace velquo {

namespace {

// Goes out as readCountDown takes it in: two 32-bit counts, then two 8-bit codes.
void writeCountDown(const PackSystemCmd_3& state, ByteBuffer& out) {
    out.writeI32(state.second).writeI32(state.maxSecond);
    out.writeI8(codeOf(state.visibleRange)).writeI8(codeOf(state.status));
}

void writeQuestion(const VoteQuestion& question, ByteBuffer& out) {
    out.writeI8(question.voteType).writeI8(question.size).writeI32(question.second).writeUtf(question.description);
}

void writeDraw(const RollCallDraw& draw, ByteBuffer& out) {
    out.writeI8(draw.animationType).writeBool(draw.needReset).writeList(draw.userIds, &ByteBuffer::writeI32);
}

void writeScreenShare(const PackSystemCmd_11& share, ByteBuffer& out) {
    out.writeUtf(share.screenShareName).writeBool(share.isOn).writeI32(share.screenWidth).writeI32(share.screenHeight);
}

// Lays out the fields as readVoiceSetting expects them, minus the leading user id, which the
// caller writes first where the command has one. Names differ between the two sides: fluent lands
// in bufferTime, noiseLevel in noiseSuppressionLevel and quality in encodeQuality.
void writeVoiceSetting(const AudioSettingVO& setting, ByteBuffer& out) {
    // These constants and micros fill slots that are not taken from the setting. They still have
    // to be written, since a dropped slot would shift the fields behind it.
    constexpr bool IS_ALLOW = false;
    constexpr int FRAMES_PER_PACKET = 0;
    const QString micros;
    out.writeBool(IS_ALLOW).writeF32(setting.volume).writeI32(setting.videoQuality);
    out.writeBool(setting.isEchoSuppression).writeF32(setting.fluent).writeI32(FRAMES_PER_PACKET);
    out.writeI32(setting.noiseLevel).writeI32(setting.quality).writeUtf(micros).writeUtf("fullDuplex");
}

void writeClassRights(const PackSystemCmd_16& change, ByteBuffer& out) {
    out.writeI8(change.allMember);
    out.writeI8(codeOf(change.audioType)).writeI8(codeOf(change.vedioType)).writeI8(codeOf(change.paintType));
}

// Designated initialisers run in the order written, so the order of these lines is the wire order.
CountDownState readCountDown(ByteBuffer& in) {
    return {.second = in.readI32(),
            .maxSecond = in.readI32(),
            .visibelRange = CountConfConst{in.readI8()},
            .status = SystemConst{in.readI8()}};
}

VoteQuestion readQuestion(ByteBuffer& in) {
    return {.voteType = in.readI8(), .size = in.readI8(), .second = in.readI32(), .description = in.readUtf()};
}

// VOTE is sent as one answer byte but received as that byte followed by two numbers. The tally has
// no place for the answer, yet it must be stepped over, or both numbers would be read one byte
// early.
VoteTally readTally(ByteBuffer& in) {
    in.skip(1); // The answer itself.
    return {.voteNowNum = in.readI32(), .time = in.readI32()};
}

VoteAnswer readAnswer(ByteBuffer& in) {
    return {.userId = in.readI32(), .userName = in.readUtf(), .result = in.readI8()};
}

VoteResults readResults(ByteBuffer& in) {
    // The size byte precedes the answers on the wire, but result2 comes before size in the struct
    // and initialisers run in that order. Read inside the braces, the size would be taken from
    // behind the list. It is passed on as a value and does not bound the list.
    const int size = in.readI8();
    return {.result2 = in.readList(readAnswer), .size = size};
}

RollCallDraw readDraw(ByteBuffer& in) {
    return {.animationType = in.readI8(), .needReset = in.readBool(), .userIds = in.readList(&ByteBuffer::readI32)};
}

// The room id is not part of the payload; the caller supplies the one from the base data.
PackSystemOut_11 readScreenShare(ByteBuffer& in, int roomId) {
    return {.roomId = roomId,
            .streamName = in.readUtf(),
            .isOn = in.readBool(),
            .screenWidth = in.readI32(),
            .screenHeight = in.readI32()};
}

VoiceSetting readVoiceSetting(ByteBuffer& in) {
    return {.userId = in.readI32(),
            .isAllow = in.readBool(),
            .volume = in.readF32(),
            .videoQuality = in.readI32(),
            .isEchosuppression = in.readBool(),
            .bufferTime = in.readF32(),
            .framesPerPacket = in.readI32(),
            .noiseSuppressionLevel = in.readI32(),
            .encodeQuality = in.readI32(),
            .micros = in.readUtf(),
            .enhancedOptionMode = in.readUtf()};
}

ClassRightsChange readClassRights(ByteBuffer& in) {
    // Zero stands for true: a byte of 0 gives allMember true, while 1 or another value gives
    // false.
    return {.allMember = in.readI8() == 0,
            .audioType = RightChange{in.readI8()},
            .vedioType = RightChange{in.readI8()},
            .paintType = RightChange{in.readI8()}};
}

} // namespace

// Commands without a case, such as STOP_VOTE, append nothing and go out with an empty payload.
void SystemPacker::writePayload(const PackCmdInVO& record, ByteBuffer& out) const {
    using enum PackSystemType;
    switch (PackSystemType{record.commandType}) {
    case SYNC_SETTING: out.writeI32(as<PackSystemCmd_1>(record).setting); break;
    case COUNT_DOWN: writeCountDown(as<PackSystemCmd_3>(record), out); break;
    case START_VOTE: writeQuestion(as<PackSystemCmd_4>(record).question, out); break;
    case VOTE: out.writeI8(as<PackSystemCmd_5>(record).result); break;
    case RANDOM_SELECT: writeDraw(as<PackSystemCmd_7>(record).draw, out); break;
    case SYNC_NAVIGATION: out.writeI8(codeOf(as<PackSystemCmd_9>(record).tab)); break;
    case SYNC_VIDEO_LIVE_ON: {
        const auto& live = as<PackSystemCmd_10>(record);
        out.writeUtf(live.liveName).writeBool(live.isOn);
        break;
    }
    case SYNC_SCREEN_SHARE_ON: writeScreenShare(as<PackSystemCmd_11>(record), out); break;
    case SYNC_FOLLOW: {
        const auto& pointer = as<PackSystemCmd_12>(record);
        out.writeI8(pointer.status).writeF32(pointer.position.x()).writeF32(pointer.position.y());
        break;
    }
    case GET_VOICE_SETTING: out.writeI32(as<PackSystemCmd_13>(record).targetUserId); break;
    case SET_VOICE_SETTING: writeVoiceSetting(as<PackSystemCmd_14>(record).vo, out); break;
    case MODIFY_VOICE_SETTING: {
        const auto& change = as<PackSystemCmd_15>(record);
        // writeI32 returns the buffer and runs before writeVoiceSetting starts, so the target
        // user's id ends up in front of the setting, where readVoiceSetting looks for it.
        // SET_VOICE_SETTING sends the same block without an id.
        writeVoiceSetting(change.vo, out.writeI32(change.targetUserId));
        break;
    }
    case CHANGE_ALL_SETTING: writeClassRights(as<PackSystemCmd_16>(record), out); break;
    case CHANGE_SESSION_MODE: out.writeI8(codeOf(as<PackSystemCmd_22>(record).currentSessionMode)); break;
    default: break;
    }
}

// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// new one. A code without a case passes through and raises no event.
void SystemPacker::readPayload(int commandType, const ByteBaseCommandData& base, ByteBuffer& in) {
    using enum PackSystemType;
    switch (PackSystemType{commandType}) {
    case SYNC_SETTING:
        dispatch(PackSystemSyncSettingEvent{PackSystemSyncSettingEvent::PACK_SYSTEM_SYNC_SETTING, in.readI32()});
        break;
    case COUNT_DOWN:
        dispatch(PackSystemCountDownEvent{PackSystemCountDownEvent::PACK_SYSTEM_COUNT_DOWN, readCountDown(in)});
        break;
    case START_VOTE:
        dispatch(PackSystemVoteStartEvent{PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_START, readQuestion(in)});
        break;
    case VOTE:
        // Shares its event class with START_VOTE but holds a VoteTally instead of a VoteQuestion,
        // so a listener has to check the event type before it uses the payload.
        dispatch(PackSystemVoteStartEvent{PackSystemVoteStartEvent::PACK_SYSTEM_VOTE_JIAJIA, readTally(in)});
        break;
    case END_VOTE:
        dispatch(PackSystemVoteEndEvent{PackSystemVoteEndEvent::PACK_SYSTEM_VOTE_END, readResults(in)});
        break;
    case RANDOM_SELECT: dispatch(PackSystemEvent{PackSystemEvent::RANDOM_SELECT, readDraw(in)}); break;
    case SYNC_NAVIGATION:
        // The payload supplies just the tab; the user who switched comes from the base data.
        dispatch(
            PackSystemEvent{PackSystemEvent::SYNC_NAV_TAB,
                            NavTabChange{.focusNavigationTab = TopTabType{in.readI8()}, .sendUserID = base.userId}});
        break;
    case SYNC_VIDEO_LIVE_ON:
        dispatch(
            PackSystemEvent{PackSystemEvent::SYNC_VIDEO_LIVE_ON,
                            PackSystemOut_10{.roomId = base.roomId, .liveName = in.readUtf(), .isOn = in.readBool()}});
        break;
    case SYNC_SCREEN_SHARE_ON:
        dispatch(PackSystemEvent{PackSystemEvent::SYNC_SCREEN_SHARE_ON, readScreenShare(in, base.roomId)});
        break;
    case SYNC_FOLLOW:
        dispatch(PackSystemSyncMouseFollowEvent{PackSystemSyncMouseFollowEvent::PACK_SYSTEM_SYNC_MOUSE_FOLLOW,
                                                {.status = in.readI8(), .x = in.readF32(), .y = in.readF32()}});
        break;
    // Both commands arrive in one layout and raise the same event. It does not say which command
    // it came from; the user id in the record tells whose setting it is.
    case GET_VOICE_SETTING:
    case MODIFY_VOICE_SETTING:
        dispatch(PackSystemGetVoiceSettingEvent{PackSystemGetVoiceSettingEvent::PACK_SYSTEM_GET_VOICE_SETTING,
                                                readVoiceSetting(in)});
        break;
    case CHANGE_ALL_SETTING: dispatch(PackSystemEvent{PackSystemEvent::CHANGE_ALL_SETTING, readClassRights(in)}); break;
    // The command itself is the message, so nothing is read and the event has no payload.
    case STOP_VOTE: dispatch(PackSystemVoteStopEvent{PackSystemVoteStopEvent::PACK_SYSTEM_VOTE_STOP}); break;
    case CHANGE_SESSION_MODE:
        dispatch(PackSystemEvent{PackSystemEvent::CHANGE_SESSION_MODE, PackSystemOut_22{SessionMode{in.readI8()}}});
        break;
    case CLICK_VOTE: dispatch(PackSystemVoteOpenEvent{PackSystemVoteOpenEvent::OPEN_VOTE}); break;
    case RANDOM_START: dispatch(PackSystemEvent{PackSystemEvent::RANDOM_START}); break;
    // These two raise no event when received, and a payload would stay unread.
    case SYNC_MUSIC:
    case SET_VOICE_SETTING: break;
    }
}

} // namespace velquo
