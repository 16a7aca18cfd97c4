/*
 * Holds the four tab containers and the media player, and switches between the containers.
 * showCurrentTabView() looks up the container for a tab, adjusts the paint button, reports whether
 * the documents are chosen, and swaps visibility through shown_, which remembers the current
 * container. The player is shown and hidden independently of the tabs.
 */
#include "view/centre/CenterView.h"

#include "app/VqViewManager.h"
#include "app/log/Logger.h"
#include "file/media/view/MediaContainerView.h"
#include "file/media/view/MediaPlayer.h"
#include "file/view/DocumentContainerView.h"
#include "paint/view/PaintContainerView.h"
#include "view/centre/CenterEvents.h"
#include "view/top/TopButtonView.h"

namespace velquo {

void FaceTimeContainerView::createChildren() {
    setBackground(true);
    setBackgroundColor(0xDC8D27);
    setSize(VqUICenterViewLayout::width, VqUICenterViewLayout::height);
}

void CenterView::createChildren() {
    media_ = addChild(make<MediaContainerView>());
    whiteboard_ = addChild(make<PaintContainerView>());
    faceToFace_ = addChild(make<FaceTimeContainerView>());
    documents_ = addChild(make<DocumentContainerView>());
    // Added last, so the player is drawn above the tab containers.
    player_ = addChild(make<MediaPlayer>());
    for (const auto& child : children())
        child->setVisible(false);
    // The override of setSize() uses all five children, so it can run only once they exist.
    setSize(uiWidth(), uiHeight());
}

void CenterView::setSize(double width, double height) {
    VqSprite::setSize(width, height);
    documents_->setSize(width, height);
    documents_->resize();
    media_->setSize(width, height);
    media_->resize();
    whiteboard_->setSize(width, height);
    faceToFace_->setSize(width, height);
    player_->setSize(width, height);
}

void CenterView::showCurrentTabView(TopTabType tab) {
    const auto container = containerOf(tab);
    // Checked before anything changes, so an unknown number leaves the paint button and the shown
    // tab untouched and sends no event.
    if (!container) {
        Logger::error("CenterView", concat("select tab error! ", tab));
        return;
    }

    const bool showsDocuments = tab == TopTabType::TAB_DOCUMENT;
    if (const auto buttons = VqViewManager::topBtnView.lock())
        buttons->setPaintBtn(showsDocuments || tab == TopTabType::TAB_BLACKBOARD);
    dispatchEvent(CenterViewEvent{showsDocuments ? CenterViewEvent::SELECT_VIEW_TO_DOCUMENT
                                                 : CenterViewEvent::SELECT_VIEW_TO_ANOTHER});

    // Choosing the current tab again still sends the event above, but touches no visibility.
    if (container == shown_)
        return;
    if (shown_)
        shown_->setVisible(false);
    shown_ = container;
    shown_->setVisible(true);
}

void CenterView::showMediaPlayer() {
    player_->show();
}

void CenterView::hideMediaPlayer() {
    player_->hide();
}

std::shared_ptr<Node> CenterView::containerOf(TopTabType tab) const {
    switch (tab) {
    case TopTabType::TAB_DOCUMENT: return documents_;
    case TopTabType::TAB_MEIDA: return media_;
    case TopTabType::TAB_BLACKBOARD: return whiteboard_;
    case TopTabType::TAB_FACETIME: return faceToFace_;
    }
    // Reached when a number cast to TopTabType matches none of the cases.
    return nullptr;
}

} // namespace velquo
