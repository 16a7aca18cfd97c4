/*
 * Raises a heartbeat event on each timer tick, at the configured period.
 */
#include "session/meeting/HeartBeatModel.h"

#include "app/config/ClientConfig.h"
#include "events/packer/PackMeetingEvents.h"

namespace velquo {

void HeartBeatModel::start() {
    if (timer_.running())
        return;
    const std::chrono::milliseconds configured{ClientConfig::heartBeatTime};
    // A configured 0 or negative value falls back to 5000 ms; 3000 is used as given.
    timer_.setPeriod(configured > 0ms ? configured : 5000ms);
    timer_.start();
}

void HeartBeatModel::beat() {
    dispatch(PackSystemToServerHeartBeatEvent{PackSystemToServerHeartBeatEvent::BEAT});
}

} // namespace velquo
