#pragma once

#include "platform/wiring/Command.h"
#include "session/alert/AlertEvent.h"

namespace velquo {

/// The base of the commands that raise one alert and act on its buttons. The command lives as long as they do.
class ErrorCommand : public Command<> {
public:
    /// Raises the alert.
    void execute() override;

protected:
    /// By default an untitled error with `msg`, a close box, confirm and cancel.
    [[nodiscard]] virtual AlertVO alertVo();
    [[nodiscard]] virtual QString msg() const;
    virtual void confirm() {}
    virtual void cancel() {}

    [[nodiscard]] AlertBtnVO confirmButton();
    [[nodiscard]] AlertBtnVO cancelButton();
    [[nodiscard]] static QString textOf(ErrorConstants code);
};

} // namespace velquo
