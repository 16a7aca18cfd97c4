#pragma once

#include "events/packer/PackFileEvents.h"
#include "file/FileCommand.h"
#include "file/media/IMediaStreamModel.h"

namespace velquo {

/// The base of the commands that keep the player in step with the room's shared media file. They do nothing when a
/// record that they need is missing.
template <typename EventClass = Event, typename Base = Command<EventClass>>
class SharedMediaCommand : public FileCommand<EventClass, Base> {
protected:
    /// The media file that the own room shows.
    std::shared_ptr<MediaVO> focusMedia() const {
        const auto room = this->ownRoom();
        return room ? this->fileModel->getMedia(room->focusMediaId) : nullptr;
    }

    bool isOpener(const MediaVO& media) const { return this->userModel->isSelf(media.openUserId); }

    /// Whether the own user's play, pause and seek count for the class.
    bool steers(const MediaVO& media) const {
        const auto self = this->userModel->userself();
        return isOpener(media) || (self && self->uservo()->role == UserRoleType::TECH_SUPPORT);
    }

    void sendState(const MediaVO& media,
                   PackCommandForwardType forwardType = PackCommandForwardType::FORWARD_CALL) const {
        PackFileToServerSyncMediaStateEvent state{PackFileToServerSyncMediaStateEvent::SYNC_MEIDA_STATE,
                                                  std::make_shared<MediaVO>(media)};
        state.forwardType = forwardType;
        this->dispatch(state);
    }

    Inject<IMediaStreamModel> player{this};
};

} // namespace velquo
