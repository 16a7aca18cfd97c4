/*
 * Lays out the left column of a group room: an optional square for the teacher on top and a
 * scrolling list of user tiles below. The mediator brings the teacher, the room's list and the
 * departures. users_ holds everybody in the list and tiles_ the reusable tiles; the first filled_
 * entries of both belong together by index. Tiles in view are filled at once, while the rest, and
 * the teardown of old tiles, are spread over later turns through takeShare() and endShares().
 */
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

    // Built ahead, so that the first list finds some tiles ready. fillTile() makes more on demand.
    while (tiles_.size() < FIRST_TILES)
        tiles_.push_back(make<LeftGroupUserView>());
}

void LeftGroupView::updateTeacher(const std::shared_ptr<UserVO>& teacher) {
    const bool wasShown = teacherId_.has_value();
    teacherId_ = teacher ? std::optional(teacher->userId) : std::nullopt;
    teacherTile_->setData(teacher);
    // Only the coming or going of a teacher moves the list. Replacing one teacher by another just
    // changes the tile's data.
    if (wasShown == teacherId_.has_value())
        return;

    teacherTile_->setVisible(!wasShown);
    teacherLine_->setVisible(!wasShown);
    // The teacher's place is a square.
    const int top = teacher ? uiWidth() : 0;
    // In a column 200 wide and 800 high, a teacher makes top 200 and leaves the list 600 less
    // offsetY. The size changes at once, the position slides there within a second.
    list_->updateScroller(uiWidth(), uiHeight() - top - VqScrollList::offsetY);
    Tween::to(list_, 1s, {.y = top});
    restack();
}

void LeftGroupView::updateUser(const std::vector<std::shared_ptr<UserVO>>& list, int ownUserId) {
    // The tiles come back into the box in the order of the list.
    for (const auto& tile : tiles_ | std::views::take(filled_))
        tile->setDontDestroy(true);
    // The marks set above keep the tiles alive through the removal, so that they can be filled
    // again.
    box_->removeAllChild();
    // The spare tiles are nobody's.
    for (const auto& tile : tiles_ | std::views::drop(list.size())) {
        // With five tiles and a list of three, the last two lose their user here. The first three
        // go straight to their next user.
        if (tile->userVo())
            tile->setUserVo(nullptr);
    }
    users_ = list;
    filled_ = 0;
    ownUserId_ = ownUserId;
    // The tiles in view come at once, the others in the turns after the room's own work.
    while (filled_ < std::min(users_.size(), tilesInView()))
        fillTile(filled_++);
    restack();
    shares_.askForTurn();
}

// Rounds up, so that a partly visible tile counts. With a height of 800, a width of 200 and tiles
// of 150, a teacher leaves 600 / 150 = 4 tiles; without one, 800 / 150 gives 6. When no tile
// exists to measure, the answer is 1.
std::size_t LeftGroupView::tilesInView() const {
    const double tileHeight = tiles_.empty() ? 0 : tiles_.front()->uiHeight();
    const double listHeight = uiHeight() - (teacherId_ ? uiWidth() : 0);
    return tileHeight > 0 ? static_cast<std::size_t>(std::ceil(listHeight / tileHeight)) : 1;
}

// The index may be at most tiles_.size(), in which case one tile is added.
void LeftGroupView::fillTile(std::size_t index) {
    if (index == tiles_.size())
        tiles_.push_back(make<LeftGroupUserView>());
    // Taken after the push_back, which may move the elements and leave an earlier reference
    // dangling.
    const auto& tile = tiles_[index];
    const auto& user = users_[index];
    tile->setShowAudioVideoButtons(user->userId == ownUserId_);
    // On the stage first, so that the requests of its user reach the bus.
    box_->addElement(tile);
    tile->setUserVo(user);
}

void LeftGroupView::leaveUser(int userId) {
    const auto shows = [userId](const auto& user) { return user->userId == userId; };
    const auto found = std::ranges::find_if(users_, shows);
    if (found == users_.end())
        return;
    const auto index = static_cast<std::size_t>(found - users_.begin());
    users_.erase(found);
    // Users beyond filled_ have no tile yet, so taking them out of users_ is enough.
    if (index >= filled_)
        return;
    box_->removeElement(tiles_[index]);
    // The tile goes with its user to keep the indices paired. If index 1 of four filled tiles
    // leaves, tiles 2 and 3 become 1 and 2, and filled_ drops to 3.
    tiles_.erase(tiles_.begin() + static_cast<std::ptrdiff_t>(index));
    --filled_;
    restack();
}

void LeftGroupView::goBackMainRoom() {
    for (const auto& tile : tiles_ | std::views::take(filled_)) {
        tile->setDontDestroy(true);
        buried_.push_back(tile);
    }
    box_->removeAllChild();
    // The spare tiles stay behind for the next group room.
    tiles_.erase(tiles_.begin(), tiles_.begin() + static_cast<std::ptrdiff_t>(filled_));
    users_.clear();
    filled_ = 0;
    // Nobody sees them any more, so their teardown waits until the room's own work is done.
    shares_.askForTurn();
}

// Does one piece of work per call, teardown before filling. Without a buried tile there must be a
// user left to fill, or users_ would be read past its end.
void LeftGroupView::takeShare() {
    if (!buried_.empty()) {
        buried_.back()->destroy();
        buried_.pop_back();
        return;
    }
    fillTile(filled_++);
    // The restack waits for endShares(), so several tiles filled in a row cost only one layout.
    isRestackDue_ = true;
}

void LeftGroupView::endShares() {
    if (std::exchange(isRestackDue_, false))
        restack();
}

void LeftGroupView::destroy() {
    // The buried tiles have left the box, so they are destroyed here by hand. Emptying the member
    // first keeps them from being torn down twice.
    for (const auto& tile : std::exchange(buried_, {}))
        tile->destroy();
    list_->destroy();
    VqSprite::destroy();
}

void LeftGroupView::restack() {
    box_->update();
    box_->setUiWidth(uiWidth());
    // Six tiles of 150 give 900. The check for an empty box also keeps front() from being called
    // when there are no tiles.
    box_->setUiHeight(box_->numChildren() == 0 ? 0 : box_->numChildren() * tiles_.front()->uiHeight());
    KxApp::render().callLater({this, &LeftGroupView::redrawList});
}

void LeftGroupView::redrawList() {
    // The call comes later, and the view may have been destroyed by then.
    if (!destroyed())
        list_->redrawList(VqScrollList::ScrollTo::TOP);
}

void LeftGroupViewMediator::onRegister() {
    addContextListener(LeaderSpEvent::UPDATE, [this](const LeaderSpEvent& event) {
        // A teacher who is in the main room counts as absent from the group, so the square closes.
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
    // The teacher has a place outside the list. Anyone else goes to leaveUser(), which ignores an
    // id it does not know.
    if (view().teacherId() == userId)
        view().updateTeacher(nullptr);
    else
        view().leaveUser(userId);
}

} // namespace velquo
