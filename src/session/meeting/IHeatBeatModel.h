#pragma once

#include <chrono>
#include <optional>

namespace velquo {

/// The timer that sends the classroom server a beat at the configured period.
class IHeatBeatModel {
public:
    virtual ~IHeatBeatModel() = default;

    /// Does nothing while the timer runs.
    virtual void start() = 0;
    virtual void stop() = 0;

    /// The clock's reading when the last beat was encoded.
    [[nodiscard]] virtual std::optional<std::chrono::milliseconds> seTime() const = 0;
    virtual void setSeTime(std::chrono::milliseconds time) = 0;
};

} // namespace velquo
