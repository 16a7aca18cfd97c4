#pragma once

#include "events/packer/PackUserEvents.h"
#include "media/user/RoomMediaCommand.h"

namespace velquo {

class ICamModel;
class ISettingModel;

/// Applies the grant or withdrawal of one right. Outside video teaching the own camera goes live only on consent.
class ReUserSynAuthCommand : public RoomMediaCommand<PackUserSynAuthEvent> {
public:
    void execute() override;

protected:
    virtual void speakAuthOnOff();
    virtual void paintAuthOnOff();
    virtual void chatAuthOnOff();
    virtual void cameraAuthOnOff();
    void closeCameraAuth();
    /// Chooses whom the student card shows after the user has lost the camera right.
    virtual void checkOpenFirstUserVideo();
    /// The own user has agreed to be seen. It runs long after `execute`.
    virtual void confirm();
    virtual void updateStudentSp() {}

    std::shared_ptr<IUser> user;
    bool isOn = false;
    bool isSelf = false;

    Inject<ISettingModel> settingModel{this};
    Inject<ICamModel> camModel{this};

private:
    void updateConsentAlert();
};

/// Also refreshes the pad's cards, its chat input and the counts of right holders.
class ReUserSyncAuth4PadCommand : public ReUserSynAuthCommand {
protected:
    void speakAuthOnOff() override;
    void paintAuthOnOff() override;
    void chatAuthOnOff() override;
    void cameraAuthOnOff() override;
    void checkOpenFirstUserVideo() override;
    void confirm() override;
    void updateStudentSp() override;

private:
    void sendCanChat();
};

} // namespace velquo
