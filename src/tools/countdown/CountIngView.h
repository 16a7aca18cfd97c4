#pragma once

#include "platform/wiring/Mediator.h"
#include "ui/VqSprite.h"

namespace velquo {

class MovieClip;

/// Two digit clips side by side; as it is, the minutes of the countdown.
class CountTimeFenMc : public Sprite {
public:
    explicit CountTimeFenMc(const QString& digitClip = "blackmc");

    /// From 0 to 99.
    void setData(int num);

private:
    std::shared_ptr<MovieClip> tens_;
    std::shared_ptr<MovieClip> ones_;
};

/// The seconds of the countdown, red during the last ten of every minute.
class CountTimeMc : public Sprite {
public:
    CountTimeMc();

    void setDataMiao(int num);

private:
    std::shared_ptr<CountTimeFenMc> black_;
    std::shared_ptr<CountTimeFenMc> red_;
};

/// The bomb with the minutes and seconds left. It has no clock: it shows the second that it was last told.
class VqCountDownIngView : public VqSprite {
public:
    void upDataCountIng(int second);

protected:
    void createChildren() override;

private:
    std::shared_ptr<MovieClip> bomb_;
    std::shared_ptr<CountTimeFenMc> minutes_;
    std::shared_ptr<CountTimeMc> seconds_;
    int shownSecond_ = 0;
};

/// Holds the running countdown in the animation layer.
class CountIngView : public Sprite {
public:
    CountIngView();

    void upDataCountIng(int second) { countDown_->upDataCountIng(second); }

private:
    std::shared_ptr<VqCountDownIngView> countDown_;
};

/// Passes on a teacher's controls of the countdown, of which the pad's view has none.
class CountIngViewMediator : public Mediator<CountIngView> {
    void onRegister() override;
};

} // namespace velquo
