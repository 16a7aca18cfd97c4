#pragma once

#include "platform/wiring/Command.h"

namespace velquo {

/// Closes every connection, removes every view, and forgets all that the next class must not inherit.
class LeaveClassCommand : public Command<> {
public:
    void execute() override;

private:
    void closeConnectionsAndViews();
    void forgetClass();

    template <typename Model>
    Model& model() const {
        return *Inject<Model>{this};
    }
};

} // namespace velquo
