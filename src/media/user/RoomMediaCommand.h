#pragma once

#include "app/log/Logger.h"
#include "media/user/UserMediaEvents.h"
#include "platform/wiring/Command.h"
#include "session/rights/IAuthController.h"
#include "session/room/IRoomModel.h"
#include "session/user/IUserModel.h"

#include <algorithm>
#include <stdexcept>

namespace velquo {

/// The base of the commands that decide whose audio and video run in the own room.
template <typename EventClass = Event>
class RoomMediaCommand : public Command<EventClass> {
protected:
    /// Throws outside a session, where none of these commands has any business.
    std::shared_ptr<IUser> userself() const {
        auto self = userModel->userself();
        if (!self)
            throw std::logic_error("There is no own user");
        return self;
    }
    int ownId() const { return userself()->userId(); }
    int ownRoomId() const { return userself()->roomId(); }

    /// A room that is not known has neither host nor focus user.
    RoomVO ownRoom() const {
        const auto room = roomModel->getRoomById(ownRoomId());
        return room ? *room : RoomVO{};
    }

    bool leadsOwnRoom(int userId) const {
        const auto leader = userModel->getRoomLeader(ownRoomId());
        return leader && leader->userId() == userId;
    }

    /// The student whose video is on the student card. One who has left or has turned the video off counts as none.
    std::shared_ptr<IUser> shownVideoUser() const {
        const auto user = userModel->getUser(userself()->uservo()->lastVideoUserId);
        if (!user || !user->uservo()->isVideoOn)
            return nullptr;
        // The record of a user who has left names the old room until the next join.
        const std::vector<int> present = userModel->getUIdsByRoomId(ownRoomId());
        return std::ranges::count(present, user->userId()) > 0 ? user : nullptr;
    }

    void selectVideoUser(const std::shared_ptr<IUser>& user) const {
        userself()->selectVideoUser(user ? user->userId() : 0, user);
    }

    /// Stops receiving the shown student's video, because `successorId` takes the card.
    void hideShownVideoFor(int successorId) const {
        if (const auto shown = shownVideoUser(); shown && shown->userId() != successorId)
            this->dispatch(UserVideoEvent::reception(shown->userId(), true));
    }

    /// Makes the own user the shown student.
    void takeStudentCard() const {
        hideShownVideoFor(ownId());
        Logger::log_fc("video", concat("自己打开视频时上一个视频用户的id", userself()->uservo()->lastVideoUserId,
                                       "自己的id:", ownId()));
        selectVideoUser(userself());
    }

    void openVideo(int userId) const { this->dispatch(UserVideoEvent{UserVideoEvent::OPEN, userId}); }
    void closeVideo(int userId) const { this->dispatch(UserVideoEvent{UserVideoEvent::CLOSE, userId}); }
    void switchAudio(int userId, bool isOn) const { this->dispatch(UserAudioEvent::switched(userId, isOn)); }

    /// Tells the others that a user starts or stops speaking, and acts on it here at once.
    void switchSpeaking(IUser& user, bool isOn) const {
        user.sendSpeakOn(isOn);
        user.updateSpeakOn(isOn, user.userId() == ownId());
        switchAudio(user.userId(), isOn);
    }

    /// Tells the room that the own camera goes on or off. The stream is the caller's business.
    void announceOwnVideo(bool isOn) const {
        userself()->sendVideoOn(isOn);
        userself()->updateVideoOn(isOn);
    }

    Inject<IUserModel> userModel{this};
    Inject<IRoomModel> roomModel{this};
};

} // namespace velquo
