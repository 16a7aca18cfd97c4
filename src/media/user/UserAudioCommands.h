#pragma once

#include "media/user/UserStreamCommand.h"

namespace velquo {

class IMicMode;
class ISettingModel;

// These commands check neither rights nor flags: whoever raises their events has decided.

using UserAudioCommand = UserStreamCommand<UserAudioEvent, StreamMedia::AUDIO>;

/// Publishes the own microphone or plays another user's voice, and tells the cards.
class OpenUserAudioCommand : public UserAudioCommand {
public:
    void execute() override;

protected:
    StreamSettingVO newSettingVo(const IUser& owner) const;

    Inject<IMicMode> micModel{this};
    Inject<ISettingModel> settingModel{this};
};

/// Closes a user's audio, also when the user has left.
class CloseUserAudioCommand : public UserAudioCommand {
public:
    void execute() override;
};

/// Hands the cards the current sound source of a user who is speaking.
class GetUserAudioStreamCommand : public UserStreamCommand<GetUserStreamEvent, StreamMedia::AUDIO> {
public:
    void execute() override;

protected:
    Inject<IMicMode> micModel{this};
};

} // namespace velquo
