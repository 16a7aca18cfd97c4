#pragma once

#include "media/binders/CardParts.h"
#include "ui/VqSprite.h"

namespace velquo {

class Bitmap;
class MovieClip;

/// A row of bars that jump with a voice. Each bar is a clip that sinks from full height to its last frame.
class LevelMeter : public VqSprite, public ISoundPlaySp {
public:
    void play() override { setVisible(true); }
    void stop() override;
    void dispose();

protected:
    void initialize() override;
    /// The new bar is at rest.
    MovieClip& addBar(const QString& clip);

    std::vector<std::shared_ptr<MovieClip>> bars_;
};

/// The meter on a round head: a quiet voice moves the middle, a loud one nearly every bar.
class SoundPlaySp : public LevelMeter {
public:
    enum class Form { OWN_CARD, GROUP_TILE };

    explicit SoundPlaySp(Form form = Form::OWN_CARD) : form_(form) {}

    void playMc(double level) override;

private:
    void createChildren() override;
    void addBars();
    void showBarsAtRest();

    Form form_;
    std::shared_ptr<Bitmap> restingBars_;
};

/// The meter that lies over a name plate.
class SoundPlayOnNameSp : public LevelMeter {
public:
    /// Fills the view's logical size with bars, the first time only: later names keep the first one's meter.
    void init();
    void playMc(double level) override;

private:
    bool initialized_ = false;
};

} // namespace velquo
