#pragma once

#include "ui/VqSprite.h"

namespace velquo {

class PaintBackgroundView;
class PaintToolView;
class PaintView;

/// The whiteboard tab: the board, its canvas and its tool panel.
class PaintContainerView final : public VqSprite {
public:
    /// Board and canvas have this size on every device, and are stretched to the container.
    static constexpr QSize BOARD_SIZE{2048, 1536};

    void setSize(double width, double height) override;
    void setPaintPage(int fileId, int page);

protected:
    void createChildren() override;

private:
    std::shared_ptr<PaintBackgroundView> board_;
    std::shared_ptr<PaintView> canvas_;
    std::shared_ptr<PaintToolView> panel_;
};

} // namespace velquo
