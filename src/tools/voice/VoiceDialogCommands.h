#pragma once

#include "platform/wiring/Command.h"
#include "view/popup/SpeechViewEvents.h"

namespace velquo {

class ICamModel;
class IMicMode;
class ISettingModel;
class IUserModel;

/// The base of the commands behind the voice dialogs. Without a record in the event they change nothing.
class VoiceDialogCommand : public Command<VoiceSettingsEvent> {
public:
    void execute() override;

protected:
    virtual void apply(AudioSettingVO& setting) = 0;

    /// Sends the whole record, not only what has changed.
    void publish(const AudioSettingVO& setting) const;
    /// Restores the defaults and moves the dialog's sliders to them.
    void restoreDefaults(AudioSettingVO& setting) const;
    [[nodiscard]] bool isAboutSelf() const;

    Inject<ICamModel> camModel{this};
    Inject<IMicMode> micModel{this};
    Inject<ISettingModel> settingModel{this};
    Inject<IUserModel> userModel{this};
};

/// Applies one changed value to the microphone, and publishes the settings.
class StudentAudioSettingChange : public VoiceDialogCommand {
    void apply(AudioSettingVO& setting) override;
};

/// Restores the defaults. The server learns of them only with the next change.
class StudentSpeechHuiFuCommand : public VoiceDialogCommand {
    void apply(AudioSettingVO& setting) override;
};

/// Closes the dialog, with or without a record, and saves the settings locally.
class StudentSpeechCloseCommand : public VoiceDialogCommand {
public:
    void execute() override;

private:
    void apply(AudioSettingVO& setting) override;
};

/// Opens the system's microphone settings.
class StudentSystemBtnClick : public Command<> {
public:
    void execute() override;
};

// The teacher's dialog can edit any user's settings; only the own ones reach the own devices and the local store.

/// Applies and publishes one changed value.
class TeachAudioSettingChange : public VoiceDialogCommand {
    void apply(AudioSettingVO& setting) override;
};

/// Restores the defaults and, unlike a student, publishes them.
class TeachSpeechHuiFuCommand : public VoiceDialogCommand {
    void apply(AudioSettingVO& setting) override;
};

/// Closes the teacher's dialog.
class TeachSpeechCloseCommand : public VoiceDialogCommand {
public:
    void execute() override;

private:
    void apply(AudioSettingVO& setting) override;
};

/// The same button in the teacher's dialog.
class TeachSystemBtnClick : public StudentSystemBtnClick {};

} // namespace velquo
