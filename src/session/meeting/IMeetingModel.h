#pragma once

#include "session/meeting/MeetingVO.h"

#include <memory>

namespace velquo {

/// Holds the record of the current class session.
class IMeetingModel {
public:
    virtual ~IMeetingModel() = default;

    /// Null until the first launch parameters have been read.
    [[nodiscard]] virtual std::shared_ptr<MeetingVO> meetingVO() const = 0;
    virtual void setMeetingVO(std::shared_ptr<MeetingVO> meeting) = 0;
};

} // namespace velquo
