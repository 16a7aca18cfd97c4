/*
 * Feeds one video card through invisible children: a head icon for the photo and binders for video
 * and voice. constructed() builds them and ties them to the card, so it must run before setData()
 * hands them a user.
 */
#include "view/left/CardFeed.h"

#include "media/binders/UserAudio.h"
#include "media/binders/UserVideo.h"
#include "session/user/UserVO.h"
#include "view/mview/cards/VideoCard.h"
#include "view/mview/parts/LevelMeters.h"
#include "view/mview/parts/VqUserNameView.h"

namespace velquo {

void CardFeed::constructed() {
    KxSprite::constructed();
    const auto card = card_.lock();
    meter_ = card->userName()->addChild(make<SoundPlayOnNameSp>());
    headIcon_ = addChild(make<HeadIcon>(card));
    video_ = addChild(make<UserVideo>());
    video_->setUserVideoView(card);
    audio_ = addChild(make<UserAudio>());
    audio_->setUserAudioView(card);
    audio_->setSoundPlaySp(meter_);
}

void CardFeed::setData(std::shared_ptr<UserVO> user) {
    const auto card = card_.lock();
    if (!card)
        return;
    // userId() still gives the previous user here, as user_ is replaced below. The same user again
    // keeps the photo, and the head icon then does not ask anew.
    if (!user || user->userId != userId()) {
        headIcon_->forget();
        card->clearPhoto();
    }
    user_ = std::move(user);
    // For an empty card both binders get 0.
    video_->setUserId(userId());
    audio_->setUserId(userId());
    if (!user_) {
        card->setName({}, {});
        return;
    }
    headIcon_->setUserId(userId());
    card->setName(user_->role, user_->nickName);
    meter_->setSize(card->userName()->uiWidth(), card->userName()->uiHeight());
    meter_->init();
}

int CardFeed::userId() const {
    return user_ ? user_->userId : 0;
}

} // namespace velquo
