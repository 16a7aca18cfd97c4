#pragma once

#include "media/binders/CardParts.h"
#include "media/user/UserMediaEvents.h"
#include "platform/time/Timer.h"
#include "ui/VqSprite.h"

namespace velquo {

/// What its mediator sees of an audio binder.
class IUserAudio : public IAnimate {
public:
    /// 0 while it follows nobody.
    virtual int userId() const = 0;
    /// Another user's sound source is let go of.
    virtual void setUserId(int userId) = 0;
    /// Starts metering a source; without one it stops.
    virtual void update(const SoundSource& value) = 0;
};

/// Ties one user's audio to a card: runs its level meter and obeys its volume slider. It shows nothing itself, and
/// works while it is in the display tree.
class UserAudio : public VqSprite, public IUserAudio {
public:
    int userId() const override { return userId_; }
    void setUserId(int userId) override;

    void setSoundPlaySp(std::weak_ptr<ISoundPlaySp> meter) { meter_ = std::move(meter); }
    std::shared_ptr<IVqSetUserAudio> userAudioView() const { return slider_.lock(); }
    void setUserAudioView(std::weak_ptr<IVqSetUserAudio> view) { slider_ = std::move(view); }

    void update(const SoundSource& value) override;
    void play() override {}
    void stop() override;
    void destroy() override;

private:
    void startMeter();
    void measure();
    double level() const;
    void changeVolume(double percent);
    /// Null also once the stream object has been reused for somebody else.
    Stream* heardStream() const;

    int userId_ = 0;
    std::shared_ptr<Stream> stream_;
    QString streamId_;
    std::shared_ptr<Microphone> microphone_;
    Timer timer_{{}, Timer::FOR_EVER, {this, &UserAudio::measure}};
    std::weak_ptr<ISoundPlaySp> meter_;
    std::weak_ptr<IVqSetUserAudio> slider_;
};

} // namespace velquo
