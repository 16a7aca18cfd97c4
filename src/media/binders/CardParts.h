#pragma once

#include "platform/base/Callback.h"

namespace velquo {

class VideoSource;

/// Something that can be set going and stopped.
class IAnimate {
public:
    virtual ~IAnimate() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
};

/// A level meter. `play` shows it and `stop` hides it.
class ISoundPlaySp : public IAnimate {
public:
    /// Animates it for a level of 0 to 100.
    virtual void playMc(double level) = 0;
};

/// A card with a volume slider, which runs from 0 to 100.
class IVqSetUserAudio {
public:
    virtual ~IVqSetUserAudio() = default;
    /// `callback` gets the value whenever the user moves the slider.
    virtual void onSilerUpdate(Callback<double> callback) = 0;
    virtual void onSetSilerValue(double value) = 0;
};

/// A card with a video area.
class IVqSetUserVideo {
public:
    virtual ~IVqSetUserVideo() = default;
    /// The own `Camera` or a played `Stream`; never null.
    virtual void showVideo(std::shared_ptr<VideoSource> source) = 0;
    virtual void removeVideo() = 0;
    virtual void updateVideoVisible(bool shown) = 0;
};

} // namespace velquo
