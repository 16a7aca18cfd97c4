#pragma once

#include "media/stream/StreamSettingVO.h"
#include "media/user/RoomMediaCommand.h"
#include "view/left/CardEvents.h"

namespace velquo {

class IImageCacheModel;
class IMeetingModel;
class IStreamModel;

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

/// Fills the own card, and sets its switches to the state of the own camera and microphone. A switch shows on only
/// while its stream is really sent.
class UpdateSelfSpCommand : public RoomMediaCommand<> {
public:
    void execute() override;

private:
    AuthButtonStatus switchStatus(StreamAuthVO right, StreamMedia media) const;

    Inject<IMeetingModel> meetingModel{this};
    Inject<IStreamModel> streamModel{this};
};

/// The request to put a user on the student card.
StudentSpEvent studentCardFor(const IUser& user);

/// The camera button on the card of a leader whose video is on, as `self` sees it.
AuthButtonStatus liveLeaderButton(const IUser& leader, const IUser& self);

} // namespace velquo
