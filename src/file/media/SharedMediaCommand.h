#pragma once

#include "events/packer/PackFileEvents.h"
#include "file/media/IMediaStreamModel.h"
#include "file/model/IFileModel.h"
#include "platform/wiring/Command.h"
#include "session/room/IRoomModel.h"
#include "session/user/IUserModel.h"

namespace velquo {

/// The base of the commands that keep the player in step with the room's shared media file. They do nothing when a
/// record that they need is missing.
template <typename Base>
class SharedMediaCommand : public Base {
protected:
    std::shared_ptr<RoomVO> ownRoom() const {
        const auto self = userModel->userself();
        return self ? roomModel->getRoomById(self->roomId()) : nullptr;
    }

    /// The media file that the own room shows.
    std::shared_ptr<MediaVO> focusMedia() const {
        const auto room = ownRoom();
        return room ? fileModel->getMedia(room->focusMediaId) : nullptr;
    }

    bool isOpener(const MediaVO& media) const { return userModel->isSelf(media.openUserId); }

    /// Whether the own user's play, pause and seek count for the class.
    bool steers(const MediaVO& media) const {
        const auto self = userModel->userself();
        return isOpener(media) || (self && self->uservo()->role == UserRoleType::TECH_SUPPORT);
    }

    void sendState(const MediaVO& media,
                   PackCommandForwardType forwardType = PackCommandForwardType::FORWARD_CALL) const {
        PackFileToServerSyncMediaStateEvent state{PackFileToServerSyncMediaStateEvent::SYNC_MEIDA_STATE,
                                                  std::make_shared<MediaVO>(media)};
        state.forwardType = forwardType;
        this->dispatch(state);
    }

    Inject<IFileModel> fileModel{this};
    Inject<IRoomModel> roomModel{this};
    Inject<IUserModel> userModel{this};
    Inject<IMediaStreamModel> player{this};
};

} // namespace velquo
