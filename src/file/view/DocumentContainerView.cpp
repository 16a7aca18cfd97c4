/*
 * Builds and lays out the document tab. The file view and the paint canvas share one zoom layer,
 * so scaling and panning move both together, while tools, toolbar, slider and player stay outside
 * it. `setSize` places the parts for the full tab; `resize` then settles how much of it the
 * document gets and reports that area. When content comes or goes, `followContent` must run so
 * that the background and the canvas match it.
 */
#include "file/view/DocumentContainerView.h"

#include "app/log/Logger.h"
#include "file/events/DocumentViewEvents.h"
#include "file/view/FilePlayer.h"
#include "file/view/FileToolbar.h"
#include "file/view/FileView.h"
#include "file/view/TabBackground.h"
#include "file/view/VqScaleSprite.h"
#include "paint/view/PaintToolView.h"
#include "paint/view/PaintView.h"
#include "ui/VqImage.h"
#include "view/alert/WaitngView.h"

namespace velquo {
namespace {

constexpr int PLAYER_BOTTOM_MARGIN = 20;

} // namespace

// The file view goes into the zoom layer before the canvas, so drawings lie over the document. The
// paint parts, toolbar and slider start hidden until something shows them.
void DocumentContainerView::init() {
    background_ = VqImage::create("m_1_1", this);
    zoomLayer_ = addChild(make<VqScaleSprite>());
    fileView_ = make<FileView>();
    zoomLayer_->addContent(fileView_);
    paintView_ = make<PaintView>();
    paintView_->setVisible(false);
    zoomLayer_->addContent(paintView_);

    paintTool_ = addChild(make<PaintToolView>());
    paintTool_->setVisible(false);
    fileToolbar_ = addChild(make<FileToolbar>());
    fileToolbar_->hide();
    fileScalePanel_ = addChild(make<FileScaleSliderPanel>());
    fileScalePanel_->hide();
    filePlay_ = addChild(make<FilePlayer>());
}

void DocumentContainerView::setSize(double width, double height) {
    VelquoSprite::setSize(width, height);
    setClipWindow(rect);
    zoomLayer_->setSize(width, height);
    resetPaintSize();
    placeTabBackground(*background_, rect.size());
    Logger::log_ui("DocumentContainerView", concat("the background fills ", background_->uiWidth() / width));
    // Centres the player near the bottom edge: in a tab of 1000 by 600, a player of 400 by 40
    // lands at x 300 and y 540. It must be placed before the paint tools are sized, because its y
    // is their height.
    filePlay_->setPosition((width - filePlay_->rect.width()) / 2,
                           height - filePlay_->rect.height() - PLAYER_BOTTOM_MARGIN);
    // The page player would cover the paint bars and their lists.
    paintTool_->setSize(width, filePlay_->y());
    if (loadingCircle_)
        loadingCircle_->setWH(toInt32(width), toInt32(height));
}

// The paint tools take space from the document only while they are visible and the file toolbar
// has no file. A tab 600 high with tools 50 high then leaves 550; otherwise the layer gets the
// full height.
void DocumentContainerView::resize() {
    const bool givesWayToTools = !fileToolbar_->hasFile() && paintTool_->visible();
    zoomLayer_->setSize(rect.width(), rect.height() - (givesWayToTools ? paintTool_->height() : 0));
    // Read back from the layer, so the white fill and the reported area agree with what it really
    // covers.
    const QSizeF area = zoomLayer_->rect().size();
    graphics().clear();
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, area.width(), area.height());
    graphics().endFill();
    dispatchEvent(DocumentContainerViewEvent{DocumentContainerViewEvent::RESIZE, area});
}

// With a ring already open the new text is dropped too, so a repeated call never stacks a second
// ring.
void DocumentContainerView::openLoading(const QString& text) {
    if (loadingCircle_)
        return;
    loadingCircle_ = addChild(make<WaitngView>());
    loadingCircle_->setWH(toInt32(rect.width()), toInt32(rect.height()));
    loadingCircle_->setText(text);
}

void DocumentContainerView::onCloseLoading() {
    // The member is emptied before the ring is destroyed, so `isLoading` is already false during
    // the destruction. Without a ring the call does nothing.
    if (const auto ring = std::exchange(loadingCircle_, nullptr))
        ring->destroy();
}

void DocumentContainerView::followContent() {
    background_->setVisible(fileView_->isEmpty());
    resetPaintSize();
}

// Over a document the canvas has the content's size, not the tab's, so that drawings cover the
// page itself. An empty tab can be drawn on across its whole area.
void DocumentContainerView::resetPaintSize() {
    if (fileView_->isEmpty())
        paintView_->setSize(rect.width(), rect.height());
    else
        paintView_->setSize(fileView_->contentWidth(), fileView_->contentHeight());
}

// Canvas and tools must name the same page, or the tools would act on another page than the one in
// view.
void DocumentContainerView::setPaintPage(int fileId, int filePage) {
    paintView_->setpaintPage(fileId, filePage);
    paintTool_->setpaintPage(fileId, filePage);
}

void DocumentContainerView::showFileScalePanel() {
    fileScalePanel_->show();
}

} // namespace velquo
