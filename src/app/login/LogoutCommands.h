#pragma once

#include "platform/wiring/Command.h"

namespace velquo {

struct KeyEvent;

/// Leaves the class and returns to the portal.
class VqLogoutCommand : public Command<> {
public:
    void execute() override;
};

/// Asks whether the user means to leave the class, and logs out if so.
class AskToLogOutCommand : public Command<> {
public:
    void execute() override;

private:
    void confirm();
    void cancel();
};

/// Makes the BACK key ask to log out, from now until the class is left.
class MonitorSystemKeyCommand : public Command<> {
public:
    void execute() override;
    static void stop() { running.reset(); }

private:
    void onKeyDown(KeyEvent& event);

    static inline std::shared_ptr<MonitorSystemKeyCommand> running;
};

} // namespace velquo
