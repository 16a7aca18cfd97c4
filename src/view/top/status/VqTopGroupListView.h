#pragma once

#include "ui/OutsideTap.h"
#include "ui/VqSprite.h"

namespace velquo {

class VqImage;
class VqLabel;

/// A room as the group switcher offers it.
struct RoomEntry {
    int id = 0;
    QString name;
};

/// One row of the list of rooms.
class VqTopGroupListItemView : public VqSprite {
public:
    /// The id of the row's room.
    int index() const { return room_.id; }
    void update(const RoomEntry& room);
    void setSize(double width, double height) override;

protected:
    void createChildren() override;

private:
    std::shared_ptr<VqLabel> label_;
    RoomEntry room_;
};

/// The drop-down list of the rooms that the user can move to. A tap anywhere else closes it.
class VqTopGroupListView : public VqSprite {
public:
    /// A closed list makes its rows when it opens: the rooms change at every regrouping, and there may be many.
    void update(const std::vector<RoomEntry>& rooms);
    /// The callback gets the id of the picked room. Without one, taps on rows do nothing.
    void setChangeFunc(Callback<int> onPick) { onPick_ = std::move(onPick); }

    void show();
    void hide();
    void showOrHide() { visible() ? hide() : show(); }

    void destroy() override;

protected:
    void createChildren() override;

private:
    void showRows(const std::vector<RoomEntry>& rooms);
    void pick(int roomId);

    std::shared_ptr<VqImage> middle_;
    std::shared_ptr<VqImage> bottomCap_;
    std::shared_ptr<Sprite> rows_;
    QSize rowSize_;
    std::optional<std::vector<RoomEntry>> waitingRooms_;
    Callback<int> onPick_;
    OutsideTap outsideTap_{*this, {this, &VqTopGroupListView::hide}};
};

} // namespace velquo
