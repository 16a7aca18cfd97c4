#pragma once

#include "media/user/RoomMediaCommand.h"
#include "session/setting/GlobalSettingVO.h"

namespace velquo {

class ISettingModel;

/// Whether none, some or all of the students among `users` hold a right.
RightHolders holdersOf(UserAuthType right, const UserList& users);

/// Notes in the global settings how many of the own room's students hold a right, and announces the settings.
class CheckRightHoldersCommand : public RoomMediaCommand<> {
public:
    CheckRightHoldersCommand(UserAuthType right, RightHolders GlobalSettingVO::* state)
        : right_(right), state_(state) {}
    void execute() override;

private:
    UserAuthType right_;
    RightHolders GlobalSettingVO::* state_;
    Inject<ISettingModel> settingModel{this};
};

/// Checks the holders of the right to speak.
struct CheckSpeakUsers : CheckRightHoldersCommand {
    CheckSpeakUsers() : CheckRightHoldersCommand(UserAuthType::SPEAK, &GlobalSettingVO::voiceState) {}
};

/// Checks the holders of the camera right.
struct CheckCameraUsers : CheckRightHoldersCommand {
    CheckCameraUsers() : CheckRightHoldersCommand(UserAuthType::CAMERA, &GlobalSettingVO::videoState) {}
};

/// Checks the holders of the right to draw.
struct CheckPaintUsers : CheckRightHoldersCommand {
    CheckPaintUsers() : CheckRightHoldersCommand(UserAuthType::DRAWING, &GlobalSettingVO::paintState) {}
};

} // namespace velquo
