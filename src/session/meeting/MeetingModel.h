#pragma once

#include "session/meeting/IMeetingModel.h"

namespace velquo {

/// Keeps the record of the latest launch; it outlives the logout.
class MeetingModel final : public IMeetingModel {
public:
    std::shared_ptr<MeetingVO> meetingVO() const override { return meeting_; }
    void setMeetingVO(std::shared_ptr<MeetingVO> meeting) override { meeting_ = std::move(meeting); }

private:
    std::shared_ptr<MeetingVO> meeting_;
};

} // namespace velquo
