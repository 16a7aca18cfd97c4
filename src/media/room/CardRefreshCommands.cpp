/*
 * Refreshes the leader's card and the user's own card from the current rights and streams.
 * InitLeaderCommand runs in a fixed order: card, photo or profile request, then video and audio.
 * UpdateSelfSpCommand publishes the own card in a single event, with button states that depend on
 * both the right and the stream actually being live. The helpers at the end are shared with other
 * commands, so that cards are filled alike.
 */
#include "media/room/CardRefreshCommands.h"

#include "app/log/Logger.h"
#include "media/stream/IStreamModel.h"
#include "media/stream/StreamUtil.h"
#include "session/meeting/IMeetingModel.h"
#include "session/profile/IImageCacheModel.h"
#include "session/profile/PhotoEvents.h"

namespace velquo {
namespace {

const QString TEACHER_CHANNEL = "主讲老师";

void logStep(const QString& step, const IUser& teacher, const QString& channel = TEACHER_CHANNEL) {
    Logger::log_fc(channel, concat("InitLeaderCommand ", step, " teacherId=", teacher.userId()));
}

// The right comes first: without it the button is hidden, whatever opened says. With it, opened
// chooses between OPENED and CLOSED.
AuthButtonStatus buttonFor(StreamAuthVO stream) {
    if (!stream.auth)
        return AuthButtonStatus::HIDE;
    return stream.opened ? AuthButtonStatus::OPENED : AuthButtonStatus::CLOSED;
}

} // namespace

void InitLeaderCommand::execute() {
    const auto teacher = userModel->instructor();
    // A teacher who is in another room counts as none here. The update then carries no user, and
    // no stream is touched.
    if (!teacher || teacher->roomId() != ownRoomId()) {
        Logger::log_fc(TEACHER_CHANNEL, "InitLeaderCommand 通知UI更新没有主讲老师");
        dispatch(LeaderSpEvent{LeaderSpEvent::UPDATE});
        return;
    }
    // The card comes first, so that its binders hear of the streams.
    fillCard(*teacher);
    showPhoto(*teacher);
    switchStreams(*teacher);
}

AuthButtonStatus InitLeaderCommand::getCameraBtnStatus(IUser& teacher) const {
    // The button is offered only while the leader's video is live; liveLeaderButton then decides
    // how it looks to this user.
    const bool isLive = teacher.authController()->checkVideoAuth().isLive();
    return isLive ? liveLeaderButton(teacher, *userself()) : AuthButtonStatus::HIDE;
}

void InitLeaderCommand::fillCard(IUser& teacher) {
    logStep("通知UI更新", teacher);
    LeaderSpEvent update{LeaderSpEvent::UPDATE, teacher.uservo()};
    update.userprofilevo = teacher.userprofile();
    update.hostTeacher = teacher.userId() == ownId();
    update.cameraBtnStatus = getCameraBtnStatus(teacher);
    dispatch(update);
}

void InitLeaderCommand::showPhoto(const IUser& teacher) {
    const int id = teacher.userId();
    logStep(teacher.userprofile() ? "shows the photo" : "asks for the profile", teacher);
    // The photo is shown only once the profile is there. Otherwise the profile is requested and no
    // photo event is sent in this run.
    if (teacher.userprofile())
        dispatch(HeadIconEvent{HeadIconEvent::UPDATE_PHOTO, id, imageCache->getUserPhoto(id)});
    else
        dispatch(HttpUserGetProfileEvent{HttpUserGetProfileEvent::GET_PROFILE, id});
}

void InitLeaderCommand::switchStreams(IUser& teacher) {
    // Video that is not live gets no event here. Live video is opened or closed by the user's own
    // choice to hide it, so a refresh does not bring a hidden video back.
    if (teacher.authController()->checkVideoAuth().isLive()) {
        const bool isHidden = userself()->uservo()->hideLeaderVideo;
        logStep(isHidden ? "closes the video" : "opens the video", teacher, "video");
        dispatch(UserVideoEvent{isHidden ? UserVideoEvent::CLOSE : UserVideoEvent::OPEN, teacher.userId()});
    }
    // Unlike video, audio is switched in both cases, so a leader who has stopped speaking is
    // closed too. Hiding the video has no effect on it.
    const bool speaks = teacher.authController()->checkAudioAuth().isLive();
    logStep(speaks ? "opens the audio" : "closes the audio", teacher, "audio");
    switchAudio(teacher.userId(), speaks);
}

void UpdateSelfSpCommand::execute() {
    const auto self = userself();
    OneselfSpEvent update{OneselfSpEvent::UPDATE, self->userId()};
    update.uservo = self->uservo();
    update.userprofilevo = self->userprofile();
    update.cameraBtnStatus = switchStatus(self->authController()->checkVideoAuth(), StreamMedia::VIDEO);
    update.audioBtnStatus = switchStatus(self->authController()->checkAudioAuth(), StreamMedia::AUDIO);
    dispatch(update);
}

AuthButtonStatus UpdateSelfSpCommand::switchStatus(StreamAuthVO right, StreamMedia media) const {
    // An opened right is not enough: the own stream must also be live. With the right granted and
    // opened but nothing being sent, opened becomes false and the button shows CLOSED instead of
    // OPENED.
    const bool isSent = streamModel->isLive(StreamUtil::getStreamId(*meetingModel->meetingVO(), ownId(), media));
    return buttonFor({.auth = right.auth, .opened = right.opened && isSent});
}

// The user id is set separately from the uservo because receivers such as
// StudentVideoClickPageCommand read it from the event itself.
StudentSpEvent studentCardFor(const IUser& user) {
    StudentSpEvent request{StudentSpEvent::SET_USER, user.uservo()};
    request.userId = user.userId();
    return request;
}

// Expects a leader whose video is live, which getCameraBtnStatus checks beforehand. Leaders get no
// button for their own video; for others, CLOSED means that this user has hidden it, not that the
// leader stopped sending.
AuthButtonStatus liveLeaderButton(const IUser& leader, const IUser& self) {
    if (leader.userId() == self.userId())
        return AuthButtonStatus::HIDE;
    return self.uservo()->hideLeaderVideo ? AuthButtonStatus::CLOSED : AuthButtonStatus::OPENED;
}

} // namespace velquo
