#pragma once

#include "platform/base/Callback.h"
#include "platform/time/Clock.h"

#include <QString>

namespace velquo {

class MixerLink;
struct SoundClip;
struct MediaLocation;
class SoundPlayback;
class Worker;

/// The volume of everything that the application plays, 0 to 1.
double globalSoundVolume();
void setGlobalSoundVolume(double volume);

/// One playing of a sound. It plays until it ends, is stopped or is dropped. A channel made by itself is idle.
class SoundChannel : public Object {
public:
    SoundChannel();
    explicit SoundChannel(std::shared_ptr<SoundPlayback> playback);
    ~SoundChannel() override;

    void stop();
    /// Where in the sound the channel is, or stopped.
    Seconds position() const;
    double volume() const { return volume_; }
    void setVolume(double volume);

private:
    std::shared_ptr<SoundPlayback> playback_;
    std::unique_ptr<MixerLink> link_;
    double volume_ = 1;
};

/// A short sound that is decoded into memory in the background, and can be played while it loads.
class Sound : public Object {
public:
    Sound();
    ~Sound() override;

    Callback<const QString&> onIoError;

    void loadFile(const QString& path);
    /// Takes http and https addresses. Playing starts once `bufferTime` of the sound is there.
    void loadUrl(const QString& url, Seconds bufferTime = 1s);

    /// Plays from `start` to the end, `loops` times (at least once).
    std::shared_ptr<SoundChannel> play(Seconds start = {}, int loops = 0, double volume = 1) const;
    /// As far as it is loaded.
    Seconds length() const;

private:
    void load(const MediaLocation& location, Seconds bufferTime);

    std::shared_ptr<SoundClip> clip_;
    std::unique_ptr<Worker> loader_;
};

} // namespace velquo
