#pragma once

#include "session/rights/IAuthController.h"
#include "session/user/UserProfileVO.h"
#include "session/user/UserVO.h"

#include <memory>

namespace velquo {

/// A participant of the session. Requests and notices reach the bus only while the user model holds the user, and a
/// join notice may replace the object: keep the id, not the user.
class IUser {
public:
    virtual ~IUser() = default;

    [[nodiscard]] virtual int userId() const = 0;
    [[nodiscard]] virtual int roomId() const = 0;
    [[nodiscard]] virtual bool isTrial() const = 0;
    [[nodiscard]] virtual IAuthController* authController() = 0;

    /// Never null. The record is shared: writing to it changes the user.
    [[nodiscard]] virtual const std::shared_ptr<UserVO>& uservo() const = 0;
    virtual void setUservo(std::shared_ptr<UserVO> record) = 0;
    /// Copies every field into the user's record, also those that only the client sets.
    virtual void updateUserVO(const UserVO& record) = 0;
    virtual void updateNames(const UserVO& record) = 0;

    /// Null until the web site has answered.
    [[nodiscard]] virtual const std::shared_ptr<UserProfileVO>& userprofile() const = 0;
    virtual void setUserprofile(std::shared_ptr<UserProfileVO> profile) = 0;

    // Requests to the server. They leave the record as it is.
    virtual void joinRoom(int roomId) = 0;
    virtual void leaveRoom(int roomId) = 0;
    virtual void sendVideoOn(bool isOn) = 0;
    virtual void sendSpeakOn(bool isOn) = 0;

    // Changes of the record, each announced by a `UserEvent`.
    /// Chooses whose video this user watches; 0 and null choose nobody's.
    virtual void selectVideoUser(int userId, std::shared_ptr<IUser> user) = 0;
    virtual void updateVideoOn(bool isOn) = 0;
    virtual void updateSpeakOn(bool isOn, bool isSelf) = 0;

    // Announcements alone: the caller has made the change.
    virtual void updateVideoAuth(bool isOn) = 0;
    virtual void updateAudioAuth(bool isOn, bool isSelf) = 0;
    virtual void updatePaintAuth(bool isOn, bool isSelf) = 0;
    virtual void updateChatAuth(bool isOn) = 0;
    virtual void updateJoinRoom(int roomId, int selfRoomId) = 0;
    virtual void updateLeaveRoom(int roomId) = 0;
    virtual void updateIsHost(bool isHost) = 0;
};

} // namespace velquo
