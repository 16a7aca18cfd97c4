#pragma once

#include "view/left/CardEvents.h"
#include "view/mview/cards/VideoCard.h"

namespace velquo {

class MovieClip;

/// The teacher's card. It waits with an animation while there is no teacher, and has two buttons that hide and show
/// the teacher's video on this pad.
class VqUserTeacherView : public VideoCard {
public:
    Callback<> onVideoOpenFunc;
    Callback<> onVideoCloseFunc;

    void setName(UserRoleType role, const QString& name) override;
    /// HIDE shows neither button, OPENED the one that hides the video, CLOSED the one that shows it.
    void upDataCameraBtn(AuthButtonStatus status);

protected:
    void createChildren() override;

    std::shared_ptr<MovieClip> waiting_;

private:
    std::shared_ptr<VqButton> openButton_;
    std::shared_ptr<VqButton> closeButton_;
};

} // namespace velquo
