#pragma once

#include "media/device/CamSettingEvent.h"
#include "session/alert/ErrorCommand.h"

namespace velquo {

class ICamModel;
class ISystemModel;

/// Applies a setting to the default camera.
class CamSettingCommand : public Command<CamSettingEvent> {
public:
    void execute() override;

protected:
    Inject<ICamModel> camModel{this};
};

/// Tells the user that no microphone was found, once a class.
class NoMicCommand : public ErrorCommand {
public:
    void execute() override;

protected:
    AlertVO alertVo() override;
    QString msg() const override;

private:
    Inject<ISystemModel> systemModel{this};
};

/// The request to tell the user that no camera was found.
AlertEvent noCameraAlert(AlertKind kind = {});

} // namespace velquo
