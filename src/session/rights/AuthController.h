/*
 * Offers a user's rights on two levels. The plain getters and setters read and write single bits
 * through holds and set, and the checks weigh these bits together with role and room. Both work on
 * the record that the user object supplies, so the controller has no state of its own.
 */
#pragma once

#include "service/constants/UserConstants.h"
#include "session/rights/IAuthController.h"

namespace velquo {

class IUser;
struct UserVO;

/// The rules of who may do what. In a group room the host has some of the teacher's rights.
class AuthController final : public IAuthController {
public:
    // Keeps a reference only, so the user must outlive the controller.
    explicit AuthController(const IUser& user) : user_(user) {}

    bool chatAuth() const override { return holds(UserAuthType::CHITCHAT); }
    void setChatAuth(bool isGranted) override { set(UserAuthType::CHITCHAT, isGranted); }
    bool cameraAuth() const override { return holds(UserAuthType::CAMERA); }
    void setCameraAuth(bool isGranted) override { set(UserAuthType::CAMERA, isGranted); }
    // The bit alone. It can be true while checkAudioAuth refuses, as for a trial user, so it does
    // not settle whether the user may speak.
    bool audioAuth() const override { return holds(UserAuthType::SPEAK); }
    void setAudioAuth(bool isGranted) override { set(UserAuthType::SPEAK, isGranted); }
    bool paintAuth() const override { return holds(UserAuthType::DRAWING); }
    void setPaintAuth(bool isGranted) override { set(UserAuthType::DRAWING, isGranted); }

    AudioAuthVO checkAudioAuth() const override;
    VideoAuthVO checkVideoAuth() const override;
    FileCabinetAuthVO checkFileCabinetAuth() const override;
    FilePlayAuthVO checkFilePlayAuth() const override;
    EditUserAuthVO checkEditUserAuth() const override;
    PaintAuthVO checkPaintAuth() const override;
    TopTabAuthVO checkTabs() const override;
    bool canRollCall() const override;

private:
    // Gives write access even from const methods, since the record belongs to the user and not to
    // this object; set relies on that.
    [[nodiscard]] UserVO& record() const;
    [[nodiscard]] bool holds(UserAuthType right) const;
    void set(UserAuthType right, bool isGranted);
    [[nodiscard]] bool teaches() const;
    [[nodiscard]] bool leadsGroup() const;

    const IUser& user_;
};

} // namespace velquo
