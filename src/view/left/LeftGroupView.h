#pragma once

#include "platform/wiring/Mediator.h"
#include "ui/VqSprite.h"

namespace velquo {

class IUserModel;
class LeftGroupTeacherView;
class LeftGroupUserView;
class VqScrollList;
class VqVBox;
struct UserVO;

/// The left column of a group room: the main teacher, while there, over a scrolling list of the room's users.
class LeftGroupView : public VqSprite {
public:
    /// Empty while no teacher is shown.
    std::optional<int> teacherId() const { return teacherId_; }
    /// Null gives the teacher's place to the list.
    void updateTeacher(const std::shared_ptr<UserVO>& teacher);

    /// Shows one tile for each user, in this order.
    void updateUser(const std::vector<std::shared_ptr<UserVO>>& list, int ownUserId);
    void leaveUser(int userId);
    /// Destroys the tiles on show.
    void goBackMainRoom();

    void destroy() override;

private:
    void createChildren() override;
    void restack();
    void redrawList();

    std::optional<int> teacherId_;
    std::shared_ptr<LeftGroupTeacherView> teacherTile_;
    std::shared_ptr<VqSprite> teacherLine_;
    std::shared_ptr<VqScrollList> list_;
    std::shared_ptr<VqVBox> box_;
    /// Those in the box, then the spare ones, which have no user.
    std::vector<std::shared_ptr<LeftGroupUserView>> tiles_;
};

/// Fills the column while the own user is in a group room.
class LeftGroupViewMediator : public Mediator<LeftGroupView> {
    void onRegister() override;
    void onUserGone(int userId);

    Inject<IUserModel> userModel{this};
};

} // namespace velquo
