#pragma once

#include "kxlibrary/core/KxSprite.h"

namespace velquo {

class HeadIcon;
class SoundPlayOnNameSp;
class UserAudio;
class UserVideo;
class VideoCard;
struct UserVO;

/// Invisible: feeds one video card with the name, photo, video and voice of one user at a time.
class CardFeed : public KxSprite {
public:
    explicit CardFeed(std::weak_ptr<VideoCard> card) : card_(std::move(card)) {}

    /// Null empties the card.
    virtual void setData(std::shared_ptr<UserVO> user);
    const std::shared_ptr<UserVO>& userVO() const { return user_; }
    /// 0 while the card is empty.
    int userId() const;

protected:
    void constructed() override;

private:
    std::weak_ptr<VideoCard> card_;
    std::shared_ptr<UserVO> user_;
    std::shared_ptr<HeadIcon> headIcon_;
    std::shared_ptr<UserVideo> video_;
    std::shared_ptr<UserAudio> audio_;
    std::shared_ptr<SoundPlayOnNameSp> meter_;
};

} // namespace velquo
