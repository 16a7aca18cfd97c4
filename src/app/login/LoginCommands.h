#pragma once

#include "app/launch/VqLoginEvent.h"
#include "platform/wiring/Command.h"
#include "service/constants/UserConstants.h"

namespace velquo {

class IContectModel;
class IFileModel;
class IMeetingModel;
class IMenuModel;
class IResModel;
class ISettingModel;
class IUserModel;

/// Logs in to the built-in test session. Every launch that names no session takes its user from here.
class VqLoginCommand : public Command<> {
public:
    static inline int sessionId = 0;
    static inline int userId = 0;
    static inline QString nickName;
    static inline UserRoleType role = UserRoleType::TEACHER;

    void execute() override;
};

/// Takes the client from its launch parameters to the main screen, and sets it connecting.
class VqLoginCompletedCommand : public Command<VqLoginEvent> {
public:
    void execute() override;

private:
    void loadFiles();
    void onFilesLoaded();
    void applyConfiguration();
    void applyTexts();

    Inject<IContectModel> contectModel{this};
    Inject<IFileModel> fileModel{this};
    Inject<IMeetingModel> meetingModel{this};
    Inject<IMenuModel> menuModel{this};
    Inject<IResModel> resModel{this};
    Inject<ISettingModel> settingModel{this};
    Inject<IUserModel> userModel{this};
    QString languageFile_;
};

/// Starts the connection to the class.
class InitCommand : public Command<> {
public:
    void execute() override;
};

} // namespace velquo
