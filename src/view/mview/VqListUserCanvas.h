#pragma once

#include "view/mview/list/VqUserGroupView.h"

namespace velquo {

/// The user list's panel: a title over the main room's users.
class VqListUserCanvas : public VqSprite {
public:
    void update(UserSpan users) { grid_->update(users); }

private:
    void createChildren() override;

    std::shared_ptr<VqUserGroupView> grid_;
};

} // namespace velquo
