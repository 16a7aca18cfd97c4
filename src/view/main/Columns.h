#pragma once

#include "configs/layout/VqUILayoutManager.h"
#include "view/main/RegionView.h"

namespace velquo {

/// The left column of the main room: the button of the user list, and the participants' cards.
class LeftView : public RegionView<VqUILeftViewLayout> {
public:
    void onUpdateLayout(LayoutCode layout);

protected:
    void createChildren() override;

private:
    void requestUserList();
};

/// The chat column, which slides in over the centre.
class RightView : public RegionView<VqUIRightViewLayout> {
public:
    void onUpdateLayout(LayoutCode layout);

protected:
    void createChildren() override;
};

/// The column of the user list. It never moves: the main area slides right and takes it along.
class UlistView : public RegionView<VqUIUlistLayout> {
protected:
    void createChildren() override;
};

} // namespace velquo
