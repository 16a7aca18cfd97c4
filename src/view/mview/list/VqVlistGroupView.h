#pragma once

#include "ui/VqSprite.h"

namespace velquo {

struct UserVO;

/// A card of the video picker: a default head and a name.
class VqVlistItemView : public KxUISprite {
public:
    explicit VqVlistItemView(std::shared_ptr<UserVO> user) : user_(std::move(user)) {}

    Callback<std::shared_ptr<UserVO>> onItemClickFunc;

private:
    void createChildren() override;

    std::shared_ptr<UserVO> user_;
};

/// The video picker's strip of cards. Its logical size is that of one page, which is as many cards as fit the stage.
class VqVlistGroupView : public VqSprite {
public:
    void setOnItemClick(Callback<std::shared_ptr<UserVO>> callback) { onItemClick_ = std::move(callback); }

    /// Replaces the cards, and shows the first page at once.
    void update(const std::vector<std::shared_ptr<UserVO>>& users);
    void removeAllChild() { update({}); }

    int pageCount() const { return pageCount_; }
    int currentPageNumber() const { return currentPage_; }
    /// Slides to the page.
    void setCurrentPageNumber(int page);

private:
    Callback<std::shared_ptr<UserVO>> onItemClick_;
    int pageCount_ = 0;
    int currentPage_ = 0;
};

} // namespace velquo
