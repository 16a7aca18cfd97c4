#pragma once

#include "platform/wiring/Mediator.h"
#include "ui/VqButton.h"
#include "ui/VqSprite.h"
#include "view/left/HeadIcon.h"

namespace velquo {

class FittedPicture;
class RoundHead;
class SoundPlaySp;
class UserAudio;
class VqUserNameView;
struct UserEvent;
struct UserVO;

/// One user of a group room: a ringed head with a level meter and a name, and on the own tile the microphone switch.
class LeftGroupUserView : public VqSprite, public IVqSetHeadIcon {
public:
    const std::shared_ptr<UserVO>& userVo() const { return user_; }
    /// Asks for the user's photo and voice, so put the tile on the stage first. Null makes it nobody's.
    void setUserVo(std::shared_ptr<UserVO> user);

    bool showAudioVideoButtons() const;
    void setShowAudioVideoButtons(bool shown);

    /// Shows the user as speaking or as silent.
    void updateAudioStatus(bool speaking);
    /// Null uncovers the default head.
    void setHeadBitmap(std::shared_ptr<BitmapData> photo) override;

private:
    void createChildren() override;
    void buildHead();
    void buildSwitches();
    void onMicrophoneTapped();

    std::shared_ptr<UserVO> user_;
    std::shared_ptr<Shape> roleCircle_;
    std::shared_ptr<RoundHead> head_;
    std::shared_ptr<FittedPicture> frost_;
    std::shared_ptr<SoundPlaySp> meter_;
    std::shared_ptr<VqUserNameView> name_;
    std::shared_ptr<HeadIcon> headIcon_;
    std::shared_ptr<UserAudio> audio_;
    std::shared_ptr<VqRadioButton> microphone_;
    std::shared_ptr<VqRadioButton> camera_;
};

/// Keeps a tile in step with its user's speaking, and passes its requests on.
class LeftGroupUserMediator : public Mediator<LeftGroupUserView> {
    void onRegister() override;
    void onSpeakingChanged(const UserEvent& event);
};

} // namespace velquo
