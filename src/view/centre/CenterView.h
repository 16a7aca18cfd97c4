#pragma once

#include "configs/layout/VqUILayoutManager.h"
#include "service/constants/SessionConstants.h"
#include "view/main/RegionView.h"

namespace velquo {

class MediaContainerView;
class MediaPlayer;
class PaintContainerView;
class DocumentContainerView;

/// The panel of the face-to-face tab.
class FaceTimeContainerView : public VqSprite {
protected:
    void createChildren() override;
};

/// The middle of the screen: one of four tab containers, and the media bar above them. At first none shows.
class CenterView : public RegionView<VqUICenterViewLayout> {
public:
    void onUpdateLayout(LayoutCode /*layout*/) { jumpToRegion(); }
    void setSize(double width, double height) override;

    /// Leaves everything as it is for a number that is no tab.
    void showCurrentTabView(TopTabType tab);
    void showMediaPlayer();
    void hideMediaPlayer();

protected:
    void createChildren() override;

private:
    std::shared_ptr<Node> containerOf(TopTabType tab) const;

    std::shared_ptr<MediaContainerView> media_;

    std::shared_ptr<PaintContainerView> whiteboard_;

    std::shared_ptr<FaceTimeContainerView> faceToFace_;

    std::shared_ptr<DocumentContainerView> documents_;

    std::shared_ptr<MediaPlayer> player_;

    std::shared_ptr<Node> shown_;
};

} // namespace velquo
