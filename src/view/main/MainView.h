#pragma once

#include "configs/layout/VqUILayoutManager.h"
#include "ui/VqSprite.h"

namespace velquo {

class MainCenterView;
class TopView;
class VqButton;

/// The root of all that is visible in a classroom.
class MainView : public VqSprite {
public:
    const std::shared_ptr<MainCenterView>& mainCenterView() const { return mainCenterView_; }

    /// Lets every region follow its layout.
    void onUpdateLayout(LayoutCode layout);

protected:
    void createChildren() override;

private:
    void toggleFullScreen();

    std::shared_ptr<MainCenterView> mainCenterView_;
    std::shared_ptr<TopView> topView_;
    std::shared_ptr<VqButton> openFullScreen_;
    std::shared_ptr<VqButton> closeFullScreen_;
};

} // namespace velquo
