#pragma once

#include "media/device/CamSettingEvent.h"
#include "session/alert/ErrorCommand.h"

namespace velquo {

class ICamModel;

/// Applies a setting to the default camera.
class CamSettingCommand : public Command<CamSettingEvent> {
public:
    void execute() override;

protected:
    Inject<ICamModel> camModel{this};
};

/// Tells the user that no microphone was found.
class NoMicCommand : public ErrorCommand {
protected:
    AlertVO alertVo() override;
    QString msg() const override;
};

/// The request to tell the user that no camera was found.
AlertEvent noCameraAlert(AlertKind kind = {});

} // namespace velquo
