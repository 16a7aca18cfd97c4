#pragma once

#include "ui/OutsideTap.h"
#include "view/mview/list/VqVlistGroupView.h"

namespace velquo {

/// The video picker: pages of user cards over the centre, which slide away at a pick or a tap anywhere else.
class VqVlistView : public VqSprite {
public:
    void setOnItemClick(Callback<std::shared_ptr<UserVO>> callback) { onItemClick_ = std::move(callback); }
    /// The callback runs when the cards have slid away.
    void setOnClosedFunc(Callback<> callback) { onClosed_ = std::move(callback); }

    /// Fills the picker and shows it.
    void update(const std::vector<std::shared_ptr<UserVO>>& users);
    void hide();

private:
    void createChildren() override;
    void buildDots();
    void showPage(int page);
    void onPicked(std::shared_ptr<UserVO> user);
    void onSlidAway();

    std::shared_ptr<VqVlistGroupView> strip_;
    std::shared_ptr<Shape> window_;
    std::shared_ptr<VqSprite> dotBar_;
    std::vector<std::shared_ptr<Sprite>> dots_;
    Callback<std::shared_ptr<UserVO>> onItemClick_;
    Callback<> onClosed_;
    OutsideTap outsideTap_{*this, {this, &VqVlistView::hide}};
};

} // namespace velquo
