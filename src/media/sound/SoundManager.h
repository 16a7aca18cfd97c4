#pragma once

#include "platform/media/Sound.h"
#include "platform/wiring/Command.h"

#include <optional>

namespace velquo {

/// Owns the application's volume, and a registry of named sounds. An operation on an unknown name does nothing.
class SoundManager : public Object {
public:
    struct Entry {
        QString name;
        std::shared_ptr<Sound> sound;
        std::shared_ptr<SoundChannel> channel = make<SoundChannel>();
        /// Where a paused sound resumes.
        Seconds position{};
        bool paused = true;
        double volume = 1;
        Seconds startTime{};
        int loops = 0;
        /// Halted by an operation on all sounds.
        bool pausedByAll = false;
    };

    /// Which sounds an operation on all of them takes.
    enum class Among { ALL, THOSE_IN_USE };

    static SoundManager& getInstance();

    /// The volume from before a mute-all, while that lasts.
    std::optional<double> globalVolume;

    double getGlobalVolume() const { return globalSoundVolume(); }
    /// Fades over `len`, if one is given.
    void setGlobalVolume(double volume, Seconds len = {});
    /// Undoes a mute-all.
    void restoreVolume();

    /// Both are false, and change nothing, when the name is taken.
    bool addLibrarySound(const QString& path, const QString& name);
    /// When loading fails, `onError` gets the name and the entry goes.
    bool addExternalSound(const QString& url, const QString& name, Seconds buffer = 1s,
                          Callback<const QString&> onError = {});
    void removeSound(const QString& name);
    void removeAllSounds() { sounds_.clear(); }

    /// A paused sound resumes; a playing one starts again from `startTime`.
    void playSound(const QString& name, double volume = 1, Seconds startTime = {}, int loops = 0);
    void stopSound(const QString& name);
    void pauseSound(const QString& name) { stopSound(name); }

    /// Those in use are the ones that were halted all together.
    void playAllSounds(Among among = Among::ALL);
    /// Those in use are the ones that play; they are remembered for `playAllSounds`.
    void stopAllSounds(Among among = Among::THOSE_IN_USE);
    void pauseAllSounds(Among among = Among::THOSE_IN_USE) { stopAllSounds(among); }

    void fadeSound(const QString& name, double targetVolume = 0, Seconds length = 1s);
    void muteAllSounds();
    void unmuteAllSounds();
    void setSoundVolume(const QString& name, double volume);

    double getSoundVolume(const QString& name) const;
    Seconds getSoundPosition(const QString& name) const;
    Seconds getSoundDuration(const QString& name) const;
    std::shared_ptr<Sound> getSoundObject(const QString& name) const;
    bool isSoundPaused(const QString& name) const;
    bool isSoundPausedByAll(const QString& name) const;
    /// In the order of adding.
    const std::vector<std::shared_ptr<Entry>>& sounds() const { return sounds_; }

private:
    // The mixer must exist first, so that it outlives the sounds that still play at the exit.
    SoundManager() { globalSoundVolume(); }

    Entry* find(const QString& name) const;
    /// The sound of a new entry; null when the name is taken.
    Sound* add(const QString& name);

    std::vector<std::shared_ptr<Entry>> sounds_;
};

/// Silences the application, for a session that has ended for good.
class CloseAllSoundCommand : public Command<> {
public:
    void execute() override;
};

} // namespace velquo
