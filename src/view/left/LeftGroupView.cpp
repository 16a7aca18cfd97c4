#include "view/left/LeftGroupView.h"

#include "kxlibrary/core/KxApp.h"
#include "platform/time/Tween.h"
#include "session/user/IUserModel.h"
#include "session/user/UserEvent.h"
#include "session/user/UserModelEvents.h"
#include "ui/VqBoxes.h"
#include "ui/drag/VqScrollList.h"
#include "view/left/group/LeftGroupTeacherView.h"
#include "view/left/group/LeftGroupUserView.h"
#include "view/main/Dividers.h"

namespace velquo {
namespace {

constexpr std::size_t FIRST_TILES = 3;

} // namespace

void LeftGroupView::createChildren() {
    const int width = VqUILeftViewLayout::width;
    setBackgroundColor(VqUILeftViewLayout::backgroundColor);
    setBackground(VqUILeftViewLayout::background);
    setSize(width, VqUILeftViewLayout::height);

    teacherTile_ = addChild(make<LeftGroupTeacherView>());
    const double margin = (width - teacherTile_->uiWidth()) / 2.0;
    teacherTile_->setPosition(margin, margin);
    teacherTile_->setVisible(false);
    teacherLine_ = addChild(make<Divider>(QSize(width, 1), 0x2ABBE4));
    teacherLine_->setY(width - 1);
    teacherLine_->setVisible(false);

    list_ = addChild(make<VqScrollList>(width, uiHeight() - VqScrollList::offsetY,
                                        VqScrollList::Options{.showBg = true, .showBar = true}));
    box_ = make<VqVBox>();
    box_->setBackgroundColor(backgroundColor());
    box_->setBackground(true);
    list_->addListItem(box_);
    addChild(make<VqLineLeft>())->setX(width - VqUILeftViewLayout::lineWidth);

    while (tiles_.size() < FIRST_TILES)
        tiles_.push_back(make<LeftGroupUserView>());
}

void LeftGroupView::updateTeacher(const std::shared_ptr<UserVO>& teacher) {
    const bool wasShown = teacherId_.has_value();
    teacherId_ = teacher ? std::optional(teacher->userId) : std::nullopt;
    teacherTile_->setData(teacher);
    if (wasShown == teacherId_.has_value())
        return;

    teacherTile_->setVisible(!wasShown);
    teacherLine_->setVisible(!wasShown);
    // The teacher's place is a square.
    const int top = teacher ? uiWidth() : 0;
    list_->updateScroller(uiWidth(), uiHeight() - top - VqScrollList::offsetY);
    Tween::to(list_, 1s, {.y = top});
    restack();
}

void LeftGroupView::updateUser(const std::vector<std::shared_ptr<UserVO>>& list, int ownUserId) {
    while (tiles_.size() < list.size())
        tiles_.push_back(make<LeftGroupUserView>());

    for (std::size_t index = 0; const auto& tile : tiles_) {
        const auto user = index < list.size() ? list[index++] : nullptr;
        if (user && !tile->parent()) {
            box_->addElement(tile);
        } else if (!user && tile->parent()) {
            tile->setDontDestroy(true);
            box_->removeElement(tile);
        }
        tile->setShowAudioVideoButtons(user && user->userId == ownUserId);
        tile->setUserVo(user);
    }
    restack();
}

void LeftGroupView::leaveUser(int userId) {
    const auto found = std::ranges::find_if(
        tiles_, [userId](const auto& tile) { return tile->userVo() && tile->userVo()->userId == userId; });
    if (found == tiles_.end())
        return;
    box_->removeElement(*found);
    tiles_.erase(found);
    restack();
}

void LeftGroupView::goBackMainRoom() {
    std::erase_if(tiles_, [](const auto& tile) { return tile->parent() != nullptr; });
    box_->removeAllChild();
}

void LeftGroupView::destroy() {
    list_->destroy();
    VqSprite::destroy();
}

void LeftGroupView::restack() {
    box_->update();
    box_->setUiWidth(uiWidth());
    box_->setUiHeight(box_->numChildren() == 0 ? 0 : box_->numChildren() * tiles_.front()->uiHeight());
    KxApp::render().callLater({this, &LeftGroupView::redrawList});
}

void LeftGroupView::redrawList() {
    if (!destroyed())
        list_->redrawList(VqScrollList::ScrollTo::TOP);
}

void LeftGroupViewMediator::onRegister() {
    addContextListener(LeaderSpEvent::UPDATE, [this](const LeaderSpEvent& event) {
        view().updateTeacher(event.uservo && !event.uservo->isInMainRoom() ? event.uservo : nullptr);
    });
    addContextListener(UserListEvent::UPDATE_LIST, [this](const UserListEvent& event) {
        if (event.roomId != RoomConstants::MAIN_ROOM_ID)
            view().updateUser(event.userlist, userModel->userself()->uservo()->userId);
    });
    addContextListener(UserEvent::UPDATE_LEAVE_ROOM, [this](const UserEvent& event) { onUserGone(event.userId); });
    addContextListener(UserModelEvent::BE_REMOVED, [this](const UserModelEvent& event) { onUserGone(event.userId); });
}

void LeftGroupViewMediator::onUserGone(int userId) {
    if (view().teacherId() == userId)
        view().updateTeacher(nullptr);
    else
        view().leaveUser(userId);
}

} // namespace velquo
