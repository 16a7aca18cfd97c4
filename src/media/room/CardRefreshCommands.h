#pragma once

#include "media/user/RoomMediaCommand.h"
#include "view/left/CardEvents.h"

namespace velquo {

class IImageCacheModel;

/// Fills the teacher's card with the main teacher, and opens or closes the teacher's video and audio.
class InitLeaderCommand : public RoomMediaCommand<> {
public:
    void execute() override;

protected:
    AuthButtonStatus getCameraBtnStatus(IUser& teacher) const;
    void fillCard(IUser& teacher);
    void showPhoto(const IUser& teacher);
    void switchStreams(IUser& teacher);

    Inject<IImageCacheModel> imageCache{this};
};

/// Fills the own card, and sets its switches to the state of the own camera and microphone.
class UpdateSelfSpCommand : public RoomMediaCommand<> {
public:
    void execute() override;
};

/// The request to put a user on the student card.
StudentSpEvent studentCardFor(const IUser& user);

/// The camera button on the card of a leader whose video is on, as `self` sees it.
AuthButtonStatus liveLeaderButton(const IUser& leader, const IUser& self);

} // namespace velquo
