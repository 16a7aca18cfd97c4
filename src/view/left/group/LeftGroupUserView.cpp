/*
 * Draws one user's tile and keeps its speaking signs in step. Giving the tile a user sets the
 * voice, ring colour, name and head, then asks for the audio stream. Taps on the microphone and
 * notices from the bus both end in updateAudioStatus, which moves the frost, the switch and the
 * meter together. The mediator passes the tile's requests to the bus and lets in just the notices
 * that concern its user.
 */
#include "view/left/group/LeftGroupUserView.h"

#include "kxlibrary/mui/KxUIDrawUtils.h"
#include "media/binders/UserAudio.h"
#include "media/user/UserMediaEvents.h"
#include "session/user/UserEvent.h"
#include "session/user/UserVO.h"
#include "ui/Centring.h"
#include "view/left/CardEvents.h"
#include "view/main/Dividers.h"
#include "view/mview/UserTypeColorUtil.h"
#include "view/mview/parts/HeadPictures.h"
#include "view/mview/parts/LevelMeters.h"
#include "view/mview/parts/VqUserNameView.h"

namespace velquo {
namespace {

// In the pixels of size class 1.
constexpr QSize TILE{179, 210};
constexpr int CIRCLE_SIDE = 150;
constexpr int CIRCLE_TOP = 40;
constexpr int RING_WIDTH = 2;
// The ring shows on both sides of the head: 150 - 2 * 2 leaves 146.
constexpr int HEAD_SIDE = CIRCLE_SIDE - 2 * RING_WIDTH;
constexpr int INSET = 10;

} // namespace

void LeftGroupUserView::createChildren() {
    setSize(scaled(TILE.width()), scaled(TILE.height()));
    buildHead();
    name_ = addChild(make<VqUserNameView>());
    name_->setPosition(scaled(INSET), scaled(INSET));
    addChild(make<Divider>(QSize(uiWidth(), scaled(1)), 0x2ABBE4))->setY(uiHeight() - scaled(1));

    headIcon_ = addChild(make<HeadIcon>(shared(this)));
    audio_ = addChild(make<UserAudio>());
    // The meter is a part of the head, so buildHead has to run before the voice can be tied to it.
    audio_->setSoundPlaySp(meter_);
    // Starts silent. The switches don't exist yet, which updateAudioStatus allows for.
    updateAudioStatus(false);
}

void LeftGroupUserView::buildHead() {
    const int side = scaled(HEAD_SIDE);
    roleCircle_ = addChild(make<Shape>());
    roleCircle_->setPosition(centredIn(uiWidth(), scaled(CIRCLE_SIDE)), scaled(CIRCLE_TOP));
    head_ = addChild(make<RoundHead>(side));
    head_->setPosition(roleCircle_->position() + scaled(QPointF(RING_WIDTH, RING_WIDTH)));

    frost_ = head_->addChild(make<FittedPicture>(QSize(side, side)));
    // Only a speaker's head is frosted.
    frost_->setVisible(false);
    const auto lowerQuarter = head_->addChild(make<Shape>());
    // The strip's height is what remains below three quarters, so rounding leaves no gap at the
    // bottom: a side of 146 starts the strip at 109 and makes it 37 high.
    KxUIDrawUtils::drawRect(*lowerQuarter, side, side - side * 3 / 4, 0, side * 3 / 4);
    frost_->setMask(lowerQuarter);
    // Gives the head and the frost their first picture, so both must have been made by now.
    setHeadBitmap(nullptr);

    meter_ = head_->addChild(make<SoundPlaySp>(SoundPlaySp::Form::GROUP_TILE));
    // The meter's place is counted from the ring's corner but set within the head, which sits 2
    // further in: {3, 154} becomes {1, 152}, just below the head's 146.
    meter_->setPosition(scaled(QPoint{3, 154} - QPoint{RING_WIDTH, RING_WIDTH}));
}

void LeftGroupUserView::buildSwitches() {
    microphone_ =
        VqRadioButton::create("u_12_2", "u_12_1", "u_12_3", this, 0, 0, {this, &LeftGroupUserView::onMicrophoneTapped});
    microphone_->setPosition(scaled(INSET), uiHeight() - microphone_->uiHeight() - scaled(INSET));
    camera_ = VqRadioButton::create("u_10_2", "u_10_1", "u_10_3", this);
    camera_->setPosition(uiWidth() - camera_->uiWidth() - scaled(INSET),
                         uiHeight() - camera_->uiHeight() - scaled(INSET));
    camera_->setEnabled(false);
    // The switches may be built long after the user began to speak. The frost is visible exactly
    // while updateAudioStatus last said so, and thus serves as the stored state.
    microphone_->setSelected(frost_->visible());
}

void LeftGroupUserView::setUserVo(std::shared_ptr<UserVO> user) {
    user_ = std::move(user);
    audio_->setUserId(user_ ? user_->userId : 0);
    // Nobody's tile gives up its voice and photo here; what follows reads the user and needs one.
    if (!user_) {
        headIcon_->forget();
        return;
    }

    Graphics& circle = roleCircle_->graphics();
    // A tile can be given another user, whose ring would otherwise be drawn on top of the last
    // one.
    circle.clear();
    circle.beginFill(UserTypeColorUtil::getUserColorByRole(user_->role));
    circle.drawEllipse(0, 0, scaled(CIRCLE_SIDE), scaled(CIRCLE_SIDE));
    name_->setName(user_->role, user_->nickName);
    headIcon_->setUserId(user_->userId);
    updateAudioStatus(user_->isSpeakOn);
    dispatchEvent(GetUserStreamEvent{GetUserStreamEvent::GET_AUDIO_STREAM, user_->userId});
}

// False until the switches have been built, and again while they are hidden.
bool LeftGroupUserView::showAudioVideoButtons() const {
    return microphone_ && microphone_->visible();
}

void LeftGroupUserView::setShowAudioVideoButtons(bool shown) {
    // Only the own tile has them, so the others never build them.
    if (!microphone_ && !shown)
        return;
    if (!microphone_)
        buildSwitches();
    microphone_->setVisible(shown);
    camera_->setVisible(shown);
}

void LeftGroupUserView::updateAudioStatus(bool speaking) {
    frost_->setVisible(speaking);
    if (microphone_)
        microphone_->setSelected(speaking);
    if (speaking)
        meter_->play();
    else
        meter_->stop();
}

void LeftGroupUserView::setHeadBitmap(std::shared_ptr<BitmapData> photo) {
    head_->setPhoto(photo);
    // The frost is a blurred copy of what the head now shows, so the photo must be set first.
    // Without a photo it is the default head that gets blurred.
    frost_->setFrostedPicture(head_->shownPicture(), {.blurX = 8, .blurY = 8, .passes = 2});
}

void LeftGroupUserView::onMicrophoneTapped() {
    // Flips the switch before the request is filled in, so the request carries the new state: from
    // unselected, the tile shows speaking and isOpenSound is true.
    updateAudioStatus(!microphone_->selected());
    LeftGroupUserEvent request{LeftGroupUserEvent::SET_SOUND};
    request.isOpenSound = microphone_->selected();
    dispatchEvent(request);
}

void LeftGroupUserMediator::onRegister() {
    addContextListener(UserEvent::UPDATE_SPEAK_AUTH, &LeftGroupUserMediator::onSpeakingChanged);
    addContextListener(UserEvent::UPDATE_SPEAK_ON, &LeftGroupUserMediator::onSpeakingChanged);
    forwardToBus({LeftGroupUserEvent::SET_SOUND, LeftGroupUserEvent::SET_VIDEO, GetUserStreamEvent::GET_AUDIO_STREAM});
}

void LeftGroupUserMediator::onSpeakingChanged(const UserEvent& event) {
    // The notice may be about another user, and the tile may have none, which is tested before the
    // id is read.
    if (view().userVo() && view().userVo()->userId == event.userId)
        view().updateAudioStatus(event.isOn);
}

} // namespace velquo
