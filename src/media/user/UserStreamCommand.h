#pragma once

#include "media/connection/IStreamService.h"
#include "media/stream/IStreamModel.h"
#include "media/stream/StreamUtil.h"
#include "media/user/RoomMediaCommand.h"
#include "session/meeting/IMeetingModel.h"

namespace velquo {

/// The base of the commands that act on the audio or video stream of the event's user.
template <typename EventClass, StreamMedia media>
class UserStreamCommand : public RoomMediaCommand<EventClass> {
protected:
    int userId() const { return this->event().userId; }
    /// Null for a user who is not, or no longer, in the session.
    std::shared_ptr<IUser> user() const { return this->userModel->getUser(userId()); }
    bool isOwnStream() const { return userId() == this->ownId(); }
    QString streamId() const { return StreamUtil::getStreamId(*meetingModel->meetingVO(), userId(), media); }

    /// The own stream is published and every other one played, with the buffer of its owner's role.
    StreamSettingVO settingFor(const IUser& owner) const {
        const auto direction = isOwnStream() ? StreamDirection::PUBLISH : StreamDirection::PLAY;
        StreamSettingVO setting = StreamUtil::newStreamSettingVO(streamId(), media, direction);
        StreamUtil::checkBufferTime(setting, owner.uservo()->role);
        return setting;
    }

    Inject<IStreamModel> streamModel{this};
    Inject<IStreamService> streamService{this};
    Inject<IMeetingModel> meetingModel{this};
};

} // namespace velquo
