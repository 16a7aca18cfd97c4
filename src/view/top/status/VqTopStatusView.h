#pragma once

#include "view/top/status/VqTopGroupListView.h"

namespace velquo {

struct TopStatusVO;

/// The icon and the label of the session's mode.
class VqTopIconView : public VqSprite {
public:
    void setStutsData(const TopStatusVO& status);

protected:
    void createChildren() override;

private:
    std::shared_ptr<VqImage> icon_;
    std::shared_ptr<VqLabel> label_;
};

/// The name of the own room, with an arrow that hints at the list of the others.
class VqTopGroupTitileView : public VqSprite {
public:
    void update(const QString& roomName);

protected:
    void createChildren() override;

private:
    std::shared_ptr<VqLabel> label_;
    std::shared_ptr<VqImage> arrow_;
    std::shared_ptr<Sprite> touchArea_;
};

/// The left end of the top bar: the session's status and, during a discussion, the group switcher.
class VqTopStatusView : public VqSprite {
public:
    void setStutsData(const TopStatusVO& status);
    /// The own room becomes the title, and the others the list.
    void updateGroupCombox(std::vector<RoomEntry> rooms, int ownRoomId);
    /// Whether the user may open the list.
    void setIsChangeRoom(bool allowed);
    void onChangeRoom(Callback<int> onPick) { list_->setChangeFunc(std::move(onPick)); }

protected:
    void createChildren() override;

private:
    std::shared_ptr<VqTopIconView> iconView_;
    std::shared_ptr<VqTopGroupListView> list_;
    std::shared_ptr<VqTopGroupTitileView> title_;
};

} // namespace velquo
