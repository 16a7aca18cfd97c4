/*
 * Handles heartbeats and server notices. A heartbeat's send time goes into `heartBeatModel` on
 * packing and is subtracted from the clock when a reply arrives.
 */
#include "events/packer/PackMeetingEvents.h"
#include "platform/time/Clock.h"
#include "service/parse/packers/ModulePackers.h"

namespace velquo {

QByteArray MessagePacker::pack(const PackCmdInVO&) {
    return {};
}

void MessagePacker::readPayload(int commandType, const ByteBaseCommandData& base, ByteBuffer& in) {
    // The notice's time comes from the base record, not from its payload.
    if (PackMessageType{commandType} == PackMessageType::NOTIFY)
        dispatch(PackMessageNotifyEvent{
            PackMessageNotifyEvent::PACK_MESSAGE_NOTIFY,
            {.type = MessageType{in.readI32()}, .msg = in.readUtf(), .timestamp = base.sendTime}});
}

QByteArray HeartPacker::pack(const PackCmdInVO& record) {
    heartBeatModel->setSeTime(Clock::elapsed());
    return ModulePacker::pack(record);
}

void HeartPacker::writePayload(const PackCmdInVO&, ByteBuffer& out) const {
    out.writeI32(1);
}

void HeartPacker::unpack(ByteUnPackData&) {
    constexpr auto UNMEASURED_ROUND_TRIP = 1000ms;
    // Sent at 5000 ms and answered at 5080 ms gives 80 ms; with no stored time the fixed 1000 ms
    // is reported.
    const auto sent = heartBeatModel->seTime();
    dispatch(PackHeartBeatEvent{PackHeartBeatEvent::HEART, sent ? Clock::elapsed() - *sent : UNMEASURED_ROUND_TRIP});
}

} // namespace velquo
