#pragma once

#include "platform/events/WorkByTurns.h"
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

    /// Shows one tile for each user, in this order. A large room is built a share a turn, the first tiles first, and a
    /// later list replaces what is still to come.
    void updateUser(const std::vector<std::shared_ptr<UserVO>>& list, int ownUserId);
    void leaveUser(int userId);
    /// Destroys the tiles on show: they leave the column at once, and are taken apart a share a turn.
    void goBackMainRoom();

    void destroy() override;

private:
    void createChildren() override;
    void restack();
    void redrawList();
    std::size_t tilesInView() const;
    void fillTile(std::size_t index);
    /// Destroys a buried tile, or else fills the next tile.
    void takeShare();
    [[nodiscard]] bool hasShares() const { return !destroyed() && (!buried_.empty() || filled_ < users_.size()); }
    void endShares();

    std::optional<int> teacherId_;
    std::shared_ptr<LeftGroupTeacherView> teacherTile_;
    std::shared_ptr<VqSprite> teacherLine_;
    std::shared_ptr<VqScrollList> list_;
    std::shared_ptr<VqVBox> box_;
    /// Those in the box, then the spare ones.
    std::vector<std::shared_ptr<LeftGroupUserView>> tiles_;
    /// The users that the tiles show, of whom the first `filled_` are in the box already.
    std::vector<std::shared_ptr<UserVO>> users_;
    std::size_t filled_ = 0;
    int ownUserId_ = 0;
    /// Tiles that have left the column and are still to be destroyed.
    std::vector<std::shared_ptr<LeftGroupUserView>> buried_;
    bool isRestackDue_ = false;
    /// The screen that shows the last share is painted in a turn of its own, not on top of the next share.
    WorkByTurns shares_{this, &LeftGroupView::takeShare, &LeftGroupView::hasShares, NextTurn::AfterPainting,
                        &LeftGroupView::endShares};
};

/// Fills the column while the own user is in a group room.
class LeftGroupViewMediator : public Mediator<LeftGroupView> {
    void onRegister() override;
    void onUserGone(int userId);

    Inject<IUserModel> userModel{this};
};

} // namespace velquo
