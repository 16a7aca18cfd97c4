/*
 * Opens, closes and looks up the audio stream of the event's user. Opening and looking up end in
 * an `UPDATE` that carries a sound source: the microphone for the own user, the played stream for
 * another. Closing works from the stream id alone and announces nothing itself.
 */
#include "media/user/UserAudioCommands.h"

#include "app/config/ClientConfig.h"
#include "app/log/Logger.h"
#include "media/device/IMicMode.h"
#include "service/constants/StreamConstants.h"
#include "session/setting/ISettingModel.h"

namespace velquo {

void OpenUserAudioCommand::execute() {
    const auto owner = user();
    if (!owner)
        return;
    const QString id = streamId();
    // Without a connection the request is dropped, not queued, and no `UPDATE` goes out.
    if (!streamService->hasConnected(StreamConst::audioFMS)) {
        Logger::log_fc("audio", "OpenUserAudioCommand-----nc未连接 >>>希望打开的流:" + id);
        return;
    }
    Logger::log_fc("audio", "OpenUserAudioCommand 打开流:" + id);
    streamModel->openStream(streamService->getNc(StreamConst::audioFMS), newSettingVo(*owner));
    Logger::log_fc("audio", "OpenUserAudioCommand 打开流:" + id + "openStream end");

    if (isOwnStream()) {
        const auto microphone = micModel->getMic();
        streamModel->attachAudio(id, microphone);
        dispatch(UserAudioEvent{UserAudioEvent::UPDATE, userId(), microphone});
    } else {
        dispatch(UserAudioEvent{UserAudioEvent::UPDATE, userId(), streamModel->getStream(id)});
    }
}

StreamSettingVO OpenUserAudioCommand::newSettingVo(const IUser& owner) const {
    StreamSettingVO setting = settingFor(owner);
    // The user's own `fluent` value must come after `settingFor`, because it replaces the buffer
    // time set there by role. Roles with a trial buffer keep theirs, as does a user without an
    // audio setting.
    const auto voice = settingModel->getAudioSetting(settingModel->getKey(owner.userId()));
    if (voice && !StreamUtil::hasTrialBuffer(owner.uservo()->role))
        setting.buffertime = voice->fluent;
    setting.maxPauseBufferTime = ClientConfig::maxPauseBufferTime;
    setting.audioReliable = ClientConfig::audioReliable;
    setting.audioSampleAccess = ClientConfig::audioSampleAccess;
    setting.useJitterBuffer = ClientConfig::useJitterBuffer;
    return setting;
}

void CloseUserAudioCommand::execute() {
    const QString id = streamId();
    Logger::log_fc("audio", "CloseUserAudioCommand 关闭音频流:" + id);
    streamModel->closeStream(id);
}

void GetUserAudioStreamCommand::execute() {
    if (const auto owner = user(); owner && owner->uservo()->isSpeakOn) {
        // The own microphone is metered only while it is sent.
        const auto source = !isOwnStream()                    ? SoundSource(streamModel->getStream(streamId()))
                            : streamModel->isLive(streamId()) ? SoundSource(micModel->getMic())
                                                              : SoundSource();
        dispatch(UserAudioEvent{UserAudioEvent::UPDATE, userId(), source});
    }
}

} // namespace velquo
