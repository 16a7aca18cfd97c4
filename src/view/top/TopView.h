#pragma once

#include "configs/layout/VqUILayoutManager.h"
#include "view/main/RegionView.h"

namespace velquo {

class VqTopStatusView;

/// The top bar: the session's status, the centre tabs and the buttons.
class TopView : public RegionView<VqUITopViewLayout> {
public:
    const std::shared_ptr<VqTopStatusView>& topStatus() const { return topStatus_; }

    void onUpdateLayout(LayoutCode layout);

protected:
    void createChildren() override;

private:
    std::shared_ptr<VqTopStatusView> topStatus_;
};

} // namespace velquo
