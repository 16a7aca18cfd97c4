#pragma once

#include "media/device/IMicMode.h"
#include "platform/wiring/Actor.h"

namespace velquo {

/// Takes the echo-cancelling microphone if there is one, else the plain one, and keeps it.
class MicModel : public Actor, public IMicMode {
public:
    std::shared_ptr<Microphone> getMic(int index = Microphone::DEFAULT_INDEX) override;
    void micSetting(const QString& propety, const Value& value) override;

private:
    std::shared_ptr<Microphone> mic_;
};

} // namespace velquo
