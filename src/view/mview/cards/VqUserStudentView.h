#pragma once

#include "ui/VqLabel.h"
#include "view/mview/cards/VideoCard.h"

namespace velquo {

/// The card of the student whose video is shown, with a badge that counts the room's video users.
class VqUserStudentView : public VideoCard {
public:
    /// Hears a tap on the badge, while there is more than one user to choose from.
    Callback<> onVideoNumClickFunc;

    /// Null drops the photo for the default head.
    void setHeadBitmap(std::shared_ptr<BitmapData> photo) override;
    void updateVideoNum(int num);

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

private:
    void createChildren() override;
    void onBadgeTapped();

    std::shared_ptr<VqSprite> badge_;
    std::shared_ptr<VqLabel> count_;
    int videoNum_ = 0;
};

} // namespace velquo
