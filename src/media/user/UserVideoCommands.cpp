/*
 * Opens, closes, hides and looks up users' videos, and picks the capture size of the own camera.
 * The commands that switch a video run the base `execute` first, which recounts the room's video
 * users; the pad's way of closing depends on that count. Opening and looking up answer with an
 * `UPDATE`, while receiving writes the video into the event that it was given.
 */
#include "media/user/UserVideoCommands.h"

#include "app/config/ClientConfig.h"
#include "app/log/Logger.h"
#include "media/device/DeviceCommands.h"
#include "media/device/ICamModel.h"
#include "media/stream/Stream.h"
#include "service/constants/StreamConstants.h"
#include "session/meeting/IMessageModel.h"
#include "session/setting/ISettingModel.h"
#include "session/setting/ISystemModel.h"
#include "view/main/MainFrameEvents.h"

namespace velquo {

void OpenUserVideoCommand::execute() {
    const auto owner = user();
    if (!owner)
        return;
    // A user who is gone causes no recount, but a missing connection does not prevent it.
    UserVideoCommand::execute();
    const QString id = streamId();
    if (!streamService->hasConnected(StreamConst::videoFMS)) {
        Logger::log_fc("video", "-----OpenUserVideoCommand-----nc未连接 >>>希望打开的流:" + id);
        return;
    }
    Logger::log_fc("video", "-----OpenUserVideoCommand-----打开流:" + id);
    // A stream that plays or publishes already, or again after an outage, is no news to the class.
    const bool isNews = !streamModel->isLive(id) && !streamModel->wasInterrupted(id);
    streamModel->openStream(streamService->getNc(StreamConst::videoFMS), newSettingVo(*owner));
    // The stream may have been open already, and hidden.
    streamModel->receiveVideo(id, true);

    const auto video = isOwnStream() ? attachOwnCamera() : streamModel->getStream(id);
    dispatch(UserVideoEvent{UserVideoEvent::UPDATE, userId(), video});
    // `isNews` was read before `openStream`, which could change its answer. The own video is
    // announced even if no camera was found.
    if (isNews)
        messageModel->sendMarqueeMsg(*owner->uservo(), MarqueeText::VIDEO_OPENED);
}

StreamSettingVO OpenUserVideoCommand::newSettingVo(const IUser& owner) const {
    StreamSettingVO setting = settingFor(owner);
    setting.useJitterBuffer = ClientConfig::useJitterBuffer;
    setting.maxPauseBufferTime = ClientConfig::maxPauseBufferTime;
    setting.videoReliable = ClientConfig::videoReliable;
    setting.profile = ClientConfig::profile;
    setting.level = ClientConfig::level;
    return setting;
}

std::shared_ptr<VideoSource> OpenUserVideoCommand::attachOwnCamera() {
    const auto camera = camModel->getCam();
    if (camera) {
        // Goes out before the camera is attached, so that a listener can settle the capture size
        // first.
        dispatch(UserVideoEvent{UserVideoEvent::CHECK_CAMERA_WH, userId()});
        streamModel->attachCamera(streamId(), camera);
    } else if (systemModel->isFirstWarningOf(MissingDevice::CAMERA)) {
        dispatch(noCameraAlert());
    }
    return camera;
}

void CloseUserVideoCommand::execute() {
    UserVideoCommand::execute();
    Logger::log_fc("video", "CloseUserVideoCommand 关闭视频流：" + streamId());
    streamModel->closeStream(streamId());
}

void CloseUserVideo4PadCommand::execute() {
    CloseUserVideoCommand::execute();
    // The count comes from the base `execute`, taken before the stream was closed. During video
    // teaching the card stays, even at zero.
    if (!settingModel->globalSetting()->isVideoTeaching && videoOnUserNum == 0)
        dispatch(LeftViewEvent{LeftViewEvent::HIDE_VIDEO_STUDENT});
}

void ReceiveUserVideoCommand::execute() {
    UserVideoCommand::execute();
    const QString id = streamId();
    const auto stream = streamModel->getStream(id);
    // A stream with an empty `workingOn` counts as missing. A request to show then turns into a
    // request to open, while one to hide has nothing to stop. Either way the event's value stays
    // as it was.
    if (!stream || stream->workingOn.isEmpty()) {
        if (!event().hide)
            openVideo(userId());
        Logger::error("", "ReveiveUserVideoCommand 屏蔽视频流：但是streamModel中没有这条流:" + id);
        return;
    }
    streamModel->receiveVideo(id, !event().hide);
    if (isOwnStream()) {
        // The own camera is attached again on hiding as well as on showing, since only reception
        // depends on `hide`.
        const auto camera = camModel->getCam();
        streamModel->attachCamera(id, camera);
        event().value = camera;
    } else {
        event().value = stream;
    }
}

void GetUserVideoStreamCommand::execute() {
    // A user whose video is off gets no answer at all, whereas an own video that is not live is
    // answered with null.
    if (const auto owner = user(); owner && owner->uservo()->isVideoOn) {
        using Source = std::shared_ptr<VideoSource>;
        // The own camera is shown only while it is sent.
        const auto video = !isOwnStream()                    ? Source(streamModel->getStream(streamId()))
                           : streamModel->isLive(streamId()) ? Source(camModel->getCam())
                                                             : Source();
        dispatch(UserVideoEvent{UserVideoEvent::UPDATE, userId(), video});
    }
}

void CheckUserCameraWH::execute() {
    const QSize size = captureSize();
    dispatch(CamSettingEvent{CamSettingEvent::CHANGE,
                             CamSettingConst::MODE,
                             {.width = size.width(),
                              .height = size.height(),
                              .fps = static_cast<double>(ClientConfig::camfps),
                              .kfi = ClientConfig::kfi}});
}

// The main teacher is tested first and so keeps the large size however many videos run. For others
// the small size needs both video teaching and a count above one: with two videos it is `cam_sw`
// by `cam_sh`, with one it is `cam_w` by `cam_h`. The room is recounted only during video
// teaching.
QSize CheckUserCameraWH::captureSize() const {
    if (userself()->uservo()->isMainTeacher())
        return {ClientConfig::cam_bw, ClientConfig::cam_bh};
    if (settingModel->globalSetting()->isVideoTeaching && userModel->updateRoomVideoUserNum(ownRoomId()) > 1)
        return {ClientConfig::cam_sw, ClientConfig::cam_sh};
    return {ClientConfig::cam_w, ClientConfig::cam_h};
}

} // namespace velquo
