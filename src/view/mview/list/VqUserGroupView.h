#pragma once

#include "ui/drag/VqDragGroup.h"

#include <array>
#include <span>

namespace velquo {

class VqListUserItemView;
class VqVBox;
struct UserVO;

using UserSpan = std::span<const std::shared_ptr<UserVO>>;

/// A row of the user list: a line over two items.
class VqListUserTwoItemView : public VqSprite {
public:
    static constexpr std::size_t ITEMS = 2;

    /// Shows the first two users; with none the row hides.
    void update(UserSpan users);

private:
    void createChildren() override;

    std::array<std::shared_ptr<VqListUserItemView>, ITEMS> items_;
};

/// A page of the user list.
class VqListUserPageView : public VqDragTarget {
public:
    static constexpr std::size_t PAGE_MAX_ITEM = 6;

    using VqDragTarget::VqDragTarget;

    /// Shows the first twelve users.
    void update(UserSpan users);

private:
    void createChildren() override;

    std::shared_ptr<VqVBox> box_;
    std::vector<std::shared_ptr<VqListUserTwoItemView>> rows_;
};

/// The pages of the user list, swiped sideways. Only the page that shows and its neighbours are filled, so a
/// crowded class costs no more than a small one.
class VqUserGroupView : public VqSprite {
public:
    static constexpr std::size_t PAGE_ITEMS = VqListUserPageView::PAGE_MAX_ITEM * VqListUserTwoItemView::ITEMS;

    /// Stays on the page that shows, or on the last one if the list has shrunk.
    void update(UserSpan users);
    void destroy() override;

private:
    void createChildren() override;
    void showPages(std::size_t count);
    void fillNearPages();

    std::vector<std::shared_ptr<UserVO>> users_;
    std::shared_ptr<VqDragGroup> pager_;
    std::vector<std::shared_ptr<VqListUserPageView>> pages_;
};

} // namespace velquo
