#pragma once

#include "ui/VqImage.h"
#include "ui/VqLabel.h"
#include "view/left/CardEvents.h"
#include "view/left/HeadIcon.h"

namespace velquo {

class ButtonUserAudioView;
class ButtonUserVideoView;
class FittedPicture;
class RoundHead;
class SoundPlaySp;
class VQUserTipsView;

/// The own user's card: head, level meter, name, and the switches of microphone and camera.
class VqUserSelfView : public VqSprite, public IVqSetHeadIcon {
public:
    enum class Switched { MICROPHONE_ON = 1, MICROPHONE_OFF = 2, CAMERA_ON = 3, CAMERA_OFF = 4 };
    enum class DefaultIcon { TEACHER = 1, BOY = 2, GIRL = 3 };

    /// Hears what the user has switched.
    Callback<Switched> clickFun;

    void setUser(const UserVO& user);
    void updateBtns(AuthButtonStatus videoId, AuthButtonStatus soundId);
    void updateAudioOnly(AuthButtonStatus soundId);
    /// Null keeps the last photo.
    void setHeadBitmap(std::shared_ptr<BitmapData> photo) override;
    void setDefaultIcon(DefaultIcon icon);

    const std::shared_ptr<SoundPlaySp>& soundPlaySp() const { return meter_; }

    void destroy() override;

private:
    void createChildren() override;
    void buildHead();
    void buildSwitches();
    void refrost();
    void showSpeaking(bool speaking);
    /// The name's tip stays on the stage; the camera's may reach past its left edge.
    enum class LeftEdge { KEEPS, MAY_PASS };
    void showTip(const QString& text, const KxUISprite& over, LeftEdge leftEdge);

    void onMicrophoneSwitched();
    void onCameraSwitched();
    void onCameraTapped();

    std::shared_ptr<RoundHead> head_;
    std::shared_ptr<FittedPicture> frost_;
    std::shared_ptr<SoundPlaySp> meter_;
    std::shared_ptr<VqImage> ring_;
    std::shared_ptr<VqLabel> name_;
    std::shared_ptr<ButtonUserAudioView> microphone_;
    std::shared_ptr<ButtonUserVideoView> camera_;
    std::shared_ptr<VQUserTipsView> tip_;
    DefaultIcon defaultIcon_ = DefaultIcon::BOY;
    QString nickName_;
};

} // namespace velquo
