/*
 * Keeps named sounds, each with its channel and its playing state, and sets the volume of the
 * whole application. The two volumes are separate: muting or fading named sounds changes their
 * channels, while CloseAllSoundCommand and restoreVolume() work on the global one. Names are
 * unique, which add() ensures, and the other operations reach an entry through find(). A stopped
 * sound stays registered with its position until it is removed.
 */
#include "media/sound/SoundManager.h"

#include "platform/time/Tween.h"

#include <algorithm>

namespace velquo {

SoundManager& SoundManager::getInstance() {
    static SoundManager instance;
    return instance;
}

void SoundManager::setGlobalVolume(double volume, Seconds len) {
    // A fade still running would go on overwriting the new volume, so it ends first, also when the
    // change is immediate.
    Tween::killTweensOf(this);
    if (len > Seconds{})
        Tween::value(this, "volume", getGlobalVolume(), volume, len, [](double step) { setGlobalSoundVolume(step); });
    else
        setGlobalSoundVolume(volume);
}

void SoundManager::restoreVolume() {
    // Taking the value out makes a second call do nothing, and lets the next mute save a fresh
    // one.
    if (const auto saved = std::exchange(globalVolume, std::nullopt))
        setGlobalVolume(*saved);
}

bool SoundManager::addLibrarySound(const QString& path, const QString& name) {
    Sound* sound = add(name);
    if (sound)
        sound->loadFile(path);
    return sound != nullptr;
}

bool SoundManager::addExternalSound(const QString& url, const QString& name, Seconds buffer,
                                    Callback<const QString&> onError) {
    Sound* sound = add(name);
    if (!sound)
        return false;
    // Set before loading starts, so that an early failure is reported too. The error callback runs
    // before the removal and can still look the entry up.
    sound->onIoError = {this, [this, name, onError] {
                            onError(name);
                            removeSound(name);
                        }};
    sound->loadUrl(url, buffer);
    return true;
}

void SoundManager::removeSound(const QString& name) {
    // The name is captured by copy, because the caller may pass the name held in the very entry
    // that is erased here.
    std::erase_if(sounds_, [name](const auto& entry) { return entry->name == name; });
}

void SoundManager::playSound(const QString& name, double volume, Seconds startTime, int loops) {
    Entry* entry = find(name);
    if (!entry)
        return;
    entry->volume = volume;
    entry->startTime = startTime;
    entry->loops = loops;
    // A sound stopped at 12 s goes on from 12 s, whatever start time is given.
    entry->channel = entry->sound->play(entry->paused ? entry->position : startTime, loops, volume);
    entry->paused = false;
}

void SoundManager::stopSound(const QString& name) {
    if (Entry* entry = find(name)) {
        entry->paused = true;
        entry->channel->stop();
        entry->position = entry->channel->position();
    }
}

void SoundManager::playAllSounds(Among among) {
    for (const auto& entry : sounds_) {
        // The mark is cleared as it is read, so a sound halted once is resumed once.
        if (among == Among::ALL || std::exchange(entry->pausedByAll, false))
            playSound(entry->name);
    }
}

void SoundManager::stopAllSounds(Among among) {
    for (const auto& entry : sounds_) {
        // Must come before stopSound(), which sets `paused` for every sound. If A plays and B was
        // paused by itself, only A is marked, and only A resumes with those in use.
        if (among == Among::THOSE_IN_USE && !entry->paused)
            entry->pausedByAll = true;
        stopSound(entry->name);
    }
}

void SoundManager::fadeSound(const QString& name, double targetVolume, Seconds length) {
    if (const Entry* entry = find(name)) {
        SoundChannel* channel = entry->channel.get();
        Tween::value(channel, "volume", channel->volume(), targetVolume, length, {channel, &SoundChannel::setVolume});
    }
}

void SoundManager::muteAllSounds() {
    for (const auto& entry : sounds_)
        entry->channel->setVolume(0);
}

void SoundManager::unmuteAllSounds() {
    // Goes back to the volume given to playSound(), which fades and setSoundVolume() leave alone:
    // played at 0.8 and faded to 0.2, a sound returns to 0.8.
    for (const auto& entry : sounds_)
        entry->channel->setVolume(entry->volume);
}

void SoundManager::setSoundVolume(const QString& name, double volume) {
    if (const Entry* entry = find(name))
        entry->channel->setVolume(volume);
}

double SoundManager::getSoundVolume(const QString& name) const {
    const Entry* entry = find(name);
    return entry ? entry->channel->volume() : 0;
}

Seconds SoundManager::getSoundPosition(const QString& name) const {
    const Entry* entry = find(name);
    return entry ? entry->channel->position() : Seconds{};
}

Seconds SoundManager::getSoundDuration(const QString& name) const {
    const Entry* entry = find(name);
    return entry ? entry->sound->length() : Seconds{};
}

std::shared_ptr<Sound> SoundManager::getSoundObject(const QString& name) const {
    const Entry* entry = find(name);
    return entry ? entry->sound : nullptr;
}

bool SoundManager::isSoundPaused(const QString& name) const {
    const Entry* entry = find(name);
    return entry && entry->paused;
}

bool SoundManager::isSoundPausedByAll(const QString& name) const {
    const Entry* entry = find(name);
    return entry && entry->pausedByAll;
}

// The entry is held by a shared pointer, so the result stays valid when sounds are added, but not
// once its own is removed.
SoundManager::Entry* SoundManager::find(const QString& name) const {
    const auto found = std::ranges::find(sounds_, name, &Entry::name);
    return found == sounds_.end() ? nullptr : found->get();
}

Sound* SoundManager::add(const QString& name) {
    if (find(name))
        return nullptr;
    return sounds_.emplace_back(std::make_shared<Entry>(Entry{name, make<Sound>()}))->sound.get();
}

void CloseAllSoundCommand::execute() {
    SoundManager& sounds = SoundManager::getInstance();
    // Saved only once: after a mute from 0.7, a second one would otherwise store 0 and lose the
    // 0.7.
    if (!sounds.globalVolume)
        sounds.globalVolume = sounds.getGlobalVolume();
    sounds.setGlobalVolume(0);
}

} // namespace velquo
