#pragma once

#include "configs/layout/VqUILayoutManager.h"
#include "view/main/RegionView.h"

namespace velquo {

class CenterView;
class LeftGroupView;
class LeftView;
class RightView;

/// Everything under the top bar: the centre, the columns beside it and the picker of video users.
class MainCenterView : public RegionView<VqUIMainCenterLayout> {
public:
    /// Chooses the left column: that of the main room, or that of a group room. At first neither shows.
    void setShowMainRoom(bool inMainRoom);
    void onUpdateLayout(LayoutCode layout);

protected:
    void createChildren() override;

private:
    std::shared_ptr<CenterView> centre_;
    std::shared_ptr<LeftView> mainRoomColumn_;
    std::shared_ptr<LeftGroupView> groupColumn_;
    std::shared_ptr<RightView> chatColumn_;
};

} // namespace velquo
