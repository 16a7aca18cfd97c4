/*
 * Stacks the board, the canvas and the tool panel, scaling the first two from a fixed size and
 * giving the panel the container's real one.
 */
#include "paint/view/PaintContainerView.h"

#include "configs/layout/VqUILayoutManager.h"
#include "paint/view/PaintBackgroundView.h"
#include "paint/view/PaintToolView.h"
#include "paint/view/PaintView.h"
#include "service/constants/FileConstants.h"

namespace velquo {

void PaintContainerView::createChildren() {
    board_ = addChild(make<PaintBackgroundView>());
    canvas_ = addChild(make<PaintView>());
    // A spotlight, or an object dragged over the edge, must not cover the rest of the screen.
    canvas_->setClipWindow(QRectF{{}, BOARD_SIZE});
    panel_ = addChild(make<PaintToolView>());
    panel_->setVisible(false);
    // These calls use the children, so they come after the last addChild.
    setPaintPage(FilePaintConstant::BLACKBOARD_FILE_ID, 0);
    setSize(VqUICenterViewLayout::width, VqUICenterViewLayout::height);
}

void PaintContainerView::setSize(double width, double height) {
    VqSprite::setSize(width, height);
    for (VqSprite* layer : std::initializer_list<VqSprite*>{board_.get(), canvas_.get()}) {
        layer->setSize(BOARD_SIZE.width(), BOARD_SIZE.height());
        // A container of 1024 by 768 gives 0.5 on both axes; each axis scales alone, so another
        // aspect ratio stretches the picture.
        layer->setScaleX(width / BOARD_SIZE.width());
        layer->setScaleY(height / BOARD_SIZE.height());
    }
    panel_->setSize(width, height);
}

void PaintContainerView::setPaintPage(int fileId, int page) {
    canvas_->setpaintPage(fileId, page);
    panel_->setpaintPage(fileId, page);
}

} // namespace velquo
