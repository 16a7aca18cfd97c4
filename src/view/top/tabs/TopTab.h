#pragma once

#include "ui/VqSprite.h"
#include "view/top/tabs/TopTabEvents.h"

namespace velquo {

class VqButton;
class VqHBox;
class VqLabel;

/// One centre tab: a picture over its label.
class TopTabItem : public VqSprite {
public:
    TopTabItem(TopTabType id, const QString& upSkin, const QString& downSkin, const QString& text);

    TopTabType id() const { return id_; }
    bool selected() const { return selected_; }
    void setSelected(bool selected);

private:
    TopTabType id_;
    bool selected_ = false;
    std::shared_ptr<VqButton> image_;
    std::shared_ptr<VqLabel> label_;
};

/// The strip of the tabs that the room offers. A press highlights a tab at once and asks the room to switch to it.
class TopTab : public VqSprite {
public:
    /// Shows these tabs in this order. Throws `std::invalid_argument` for an empty list.
    void updateTab(const std::vector<TopTabVO>& tabs);
    void selectedTab(TopTabType type);

protected:
    void createChildren() override;

private:
    void onPress(TopTabType type);

    std::vector<std::shared_ptr<TopTabItem>> items_;
    std::shared_ptr<VqHBox> row_;
    std::vector<TopTabVO> tabs_;
};

} // namespace velquo
