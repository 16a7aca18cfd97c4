#pragma once

#include "ui/VqSprite.h"
#include "view/menu/MenuVO.h"

namespace velquo {

/// Stands in for the menu bar, which the pad does not show.
class MenuSprite : public VqSprite {
public:
    void setData(std::vector<MenuVO> menus) { menus_ = std::move(menus); }

    /// Start and stop the countdown of a raised hand, if there is a view for it.
    void startHandTime();
    void removeHandTime();
    /// Reports a choice of the hands-up function, once there are menus.
    void reportHand(bool raised);

private:
    std::optional<std::vector<MenuVO>> menus_;
};

} // namespace velquo
