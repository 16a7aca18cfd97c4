#pragma once

// The invisible views through which the bus reaches the own card, the marquee and the user list. They find their
// visible views in the view registry, so the main view is built first.

#include "kxlibrary/core/KxSprite.h"
#include "platform/wiring/Mediator.h"
#include "view/left/CardEvents.h"

namespace velquo {

class HeadIcon;
class UserAudio;
class VqListUserCanvas;
class VqUserMessageView;
class VqUserSelfView;
struct MessageVO;
struct UserListEvent;

/// Feeds the own card, and turns its switches into requests.
class OneselfSp : public KxSprite {
public:
    void setData(const UserVO& user);
    void setVideoBtnAndSoundBtn(AuthButtonStatus videoId, AuthButtonStatus soundId);
    void updateAudioOnly(AuthButtonStatus soundId);

private:
    void constructed() override;

    std::shared_ptr<VqUserSelfView> card_;
    std::shared_ptr<HeadIcon> headIcon_;
    std::shared_ptr<UserAudio> audio_;
};

/// Binds the own card's adapter to the bus.
class OneselfSpMediator : public Mediator<OneselfSp> {
    void onRegister() override;
};

/// Feeds the marquee.
class MarqueeSp : public KxSprite {
public:
    MarqueeSp();

    void setData(const MessageVO& message);
    void setPerpsonLabel(int count);

private:
    std::shared_ptr<VqUserMessageView> marquee_;
};

/// Gives the marquee the class's notices and its head count.
class MarqueeSpMediator : public Mediator<MarqueeSp> {
    void onRegister() override;
};

/// Feeds the user list.
class TheUserListSp : public KxSprite {
public:
    TheUserListSp();

    void upDateList(std::vector<std::shared_ptr<UserVO>> list);
    void leaveUser(int userId);

private:
    std::shared_ptr<VqListUserCanvas> panel_;
    std::vector<std::shared_ptr<UserVO>> users_;
};

/// The user list shows the main room only, and stands still while the own user is in a group room.
class TheUserListSpMediator : public Mediator<TheUserListSp> {
    void onRegister() override;
    void onList(const UserListEvent& event);
    void onUserGone(int userId);

    bool inMainRoom_ = false;
};

/// Holds the three adapters above.
class LeftDownSp : public KxSprite {
    void constructed() override;
};

/// Passes on the request to switch between names and nicknames.
class LeftDownSpMediator : public Mediator<LeftDownSp> {
    void onRegister() override { forwardToBus(LeftDownSpEvent::UPDATE_NAME); }
};

} // namespace velquo
