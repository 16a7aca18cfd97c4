#pragma once

#include "platform/base/Numbers.h"
#include "service/constants/FileConstants.h"
#include "ui/VqSprite.h"

namespace velquo {

class VqButton;
class VqExtendSilder;
class VqImage;

/// The line that shows how far a file has played. It cannot be dragged.
class VqPlayerBarLineView : public VqSprite {
public:
    Callback<double> onChangeFunc;

    double value() const;
    /// Ignores what lies outside 0 to 1.
    void onSetSilerValue(double value);
    void setSize(double width, double height) override;

protected:
    void createChildren() override;

private:
    std::shared_ptr<VqImage> track_;
    std::shared_ptr<VqExtendSilder> slider_;
};

/// The strip with a sign for the play state and the seek line.
class VqPlayerBarView : public VqSprite {
public:
    /// Gets a new place on the line, 0 to 1.
    Callback<double> onTimeFun;

    /// The first is for a paused file and the second for any other.
    void showPauseBtn() { showPaused(true); }
    void showPlayBtn() { showPaused(false); }
    void setBarWidth(double width);
    void updateTime(double fraction) { timeLine_->onSetSilerValue(fraction); }

protected:
    void createChildren() override;

private:
    void showPaused(bool isPaused);

    std::shared_ptr<VqImage> back_;
    std::shared_ptr<VqImage> backLine_;
    std::shared_ptr<VqButton> playBtn_;
    std::shared_ptr<VqButton> pauseBtn_;
    std::shared_ptr<VqPlayerBarLineView> timeLine_;
    double rightMargin_ = 0;
};

/// The media bar along the bottom of the centre area. It shows the shared state and takes no input.
class MediaPlayer : public VqSprite {
public:
    /// The file that the bar stands for.
    int id = 0;

    /// Takes the size of the centre area.
    void setSize(double width, double height) override;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isHide() const { return !visible(); }

    void updateBtnStatus(MediaStatus status);
    /// Both in seconds.
    void changeDuration(double duration) { duration_ = duration; }
    void updateTime(double time) { panel_->updateTime(time / duration_); }

protected:
    void createChildren() override;

private:
    void changeHandler(double fraction);

    std::shared_ptr<VqPlayerBarView> panel_;
    double duration_ = NOT_A_NUMBER;
};

} // namespace velquo
