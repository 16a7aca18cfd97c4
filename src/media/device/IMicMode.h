#pragma once

#include "platform/media/Microphone.h"

#include <variant>

namespace velquo {

/// Hands out the one microphone, set up for speech.
class IMicMode {
public:
    using Value = std::variant<int, double, bool, QString>;

    virtual ~IMicMode() = default;

    /// Null when there is none.
    virtual std::shared_ptr<Microphone> getMic(int index = Microphone::DEFAULT_INDEX) = 0;
    /// `propety` is a key of `MicSettingConst`. Does nothing until `getMic` has found a microphone.
    virtual void micSetting(const QString& propety, const Value& value) = 0;
};

} // namespace velquo
