/*
 * Applies camera setting requests to the default camera and builds the alerts for a missing
 * microphone or camera. The microphone alert is a command that consults systemModel before it
 * shows itself, while noCameraAlert only builds an event that the caller must dispatch.
 */
#include "media/device/DeviceCommands.h"

#include "app/config/LanguageUtil.h"
#include "media/device/ICamModel.h"
#include "session/setting/ISystemModel.h"

namespace velquo {

void CamSettingCommand::execute() {
    const QString& property = event().property;
    const CamSettingEvent::Value& value = event().value;
    // A request that leaves favorArea unset favours the rate, since the field starts as false;
    // this differs from setMode, whose own default favours the size.
    const auto favour = value.favorArea ? Camera::Favour::SIZE : Camera::Favour::RATE;
    if (property == CamSettingConst::KFI)
        camModel->setKeyFrameInterval(value.kfi);
    else if (property == CamSettingConst::MODE)
        camModel->setMode(value.width, value.height, value.fps, favour);
    else if (property == CamSettingConst::QUALITY)
        camModel->setQuality(value.quality);
}

void NoMicCommand::execute() {
    // The base class does the alerting, and is reached only for the first warning; later runs end
    // here without a message.
    if (systemModel->isFirstWarningOf(MissingDevice::MICROPHONE))
        ErrorCommand::execute();
}

AlertVO NoMicCommand::alertVo() {
    return {.type = AlertKind::REPEAT,
            .title = LanguageUtil::getText(596),
            .depictStr = msg(),
            .typeArr = {confirmButton()}};
}

QString NoMicCommand::msg() const {
    return LanguageUtil::getText(597);
}

AlertEvent noCameraAlert(AlertKind kind) {
    return {AlertEvent::OPEN, AlertVO{.type = kind,
                                      .title = LanguageUtil::getText(560),
                                      .depictStr = LanguageUtil::getText(111114),
                                      .typeArr = {{AlertButtonKind::BUTTON_CONFIRM}},
                                      .closeIsShow = true}};
}

} // namespace velquo
