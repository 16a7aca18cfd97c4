#pragma once

// The invisible views through which the bus reaches the upper cards of the left column and the video picker. They find
// their visible views in the view registry, so the main view is built first.

#include "platform/wiring/Mediator.h"
#include "ui/VqSprite.h"
#include "view/left/CardEvents.h"
#include "view/left/CardFeed.h"

namespace velquo {

class VqUserStudentView;
class VqUserTeacherView;

/// Feeds the teacher's card.
class LeaderSp : public CardFeed {
public:
    LeaderSp();

    /// Also asks for the teacher's running audio and video.
    void setData(std::shared_ptr<UserVO> user) override;
    void upDataCameraBtn(AuthButtonStatus status);

private:
    void constructed() override;
    void onCameraButton(AuthButtonStatus wanted);

    std::shared_ptr<VqUserTeacherView> card_;
};

/// Binds the teacher's adapter to the bus, and empties the card when the teacher leaves.
class LeaderSpMediator : public Mediator<LeaderSp> {
    void onRegister() override;
    void onUserGone(int userId);
};

/// Feeds the student's card.
class StudentSp : public CardFeed {
public:
    StudentSp();

    /// Also asks for the student's running audio: whoever puts a student on the card brings only the video.
    void setData(std::shared_ptr<UserVO> user) override;
    /// Shows how many users of the room have their video on.
    void setPageLabel(int count);

private:
    void constructed() override;
    void requestPicker();

    std::shared_ptr<VqUserStudentView> card_;
};

/// Binds the student's adapter to the bus.
class StudentSpMediator : public Mediator<StudentSp> {
    void onRegister() override;
};

/// Reports the user who was picked.
class VideoUserListItem : public KxSprite {
public:
    void clickHandler(const std::shared_ptr<UserVO>& user);
};

/// Passes a pick on.
class VideoUserListItemMediator : public Mediator<VideoUserListItem> {
    void onRegister() override { forwardToBus(VideoUserListItemEvent::CLICK); }
};

/// Opens the video picker, and reports when it has closed. The picker closes by itself.
class VideoUserList : public VqSprite {
public:
    void setData(const std::vector<std::shared_ptr<UserVO>>& users);

private:
    void createChildren() override;
};

/// Fills the picker from the bus, and tells the bus when it has closed.
class VideoUserListMediator : public Mediator<VideoUserList> {
    void onRegister() override;
};

} // namespace velquo
