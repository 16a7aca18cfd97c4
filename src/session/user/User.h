/*
 * Ties one participant's record, profile and rights controller together behind the IUser
 * interface. The room and the trial flag are read from the record on each call, so a write to the
 * shared record shows up here at once. Listeners attach to the user itself, as UserModel does when
 * it registers one.
 */
#pragma once

#include "platform/events/EventDispatcher.h"
#include "session/rights/AuthController.h"
#include "session/user/IUser.h"

namespace velquo {

struct UserEvent;

/// A participant of any role; what the role allows is the rights controller's business. All that a user emits is
/// wrapped in `UserEvent::SEND_EVT` and raised on the user itself.
class User final : public EventDispatcher, public IUser {
public:
    // Answers from the user's own field, not from the record, so writing userId in the record
    // alone does not change it.
    int userId() const override { return userId_; }
    int roomId() const override { return record_->roomId; }
    bool isTrial() const override { return isTrialRole(record_->role); }
    IAuthController* authController() override { return &authController_; }

    // Hands out the live record, not a copy: whoever writes through this pointer changes the user.
    const std::shared_ptr<UserVO>& uservo() const override { return record_; }
    void setUservo(std::shared_ptr<UserVO> record) override;
    void updateUserVO(const UserVO& record) override;
    void updateNames(const UserVO& record) override;

    const std::shared_ptr<UserProfileVO>& userprofile() const override { return profile_; }
    void setUserprofile(std::shared_ptr<UserProfileVO> profile) override { profile_ = std::move(profile); }

    void joinRoom(int roomId) override;
    void leaveRoom(int roomId) override;
    void sendVideoOn(bool isOn) override;
    void sendSpeakOn(bool isOn) override;

    void selectVideoUser(int userId, std::shared_ptr<IUser> user) override;
    void updateVideoOn(bool isOn) override;
    void updateSpeakOn(bool isOn, bool isSelf) override;

    void updateVideoAuth(bool isOn) override;
    void updateAudioAuth(bool isOn, bool isSelf) override;
    void updatePaintAuth(bool isOn, bool isSelf) override;
    void updateChatAuth(bool isOn) override;
    void updateJoinRoom(int roomId, int selfRoomId) override;
    void updateLeaveRoom(int roomId) override;
    void updateIsHost(bool isHost) override;

private:
    [[nodiscard]] UserEvent stateNotice(EventType type, bool isOn, bool isSelf) const;
    [[nodiscard]] UserEvent roomNotice(EventType type, int roomId);
    void sendEvent(Event&& event);

    int userId_ = 0;
    std::shared_ptr<UserVO> record_ = std::make_shared<UserVO>();
    // Starts out null, unlike the record, so readers must check it.
    std::shared_ptr<UserProfileVO> profile_;
    // Declared last, so the record already exists when the controller is built with a reference to
    // this user.
    AuthController authController_{*this};
};

} // namespace velquo
