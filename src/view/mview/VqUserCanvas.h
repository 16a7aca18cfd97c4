#pragma once

#include "platform/wiring/Mediator.h"
#include "ui/VqSprite.h"
#include "view/mview/switches/SteppedSlide.h"

namespace velquo {

class VqUserMessageView;
class VqUserSelfView;
class VqUserStudentView;
class VqUserTeacherView;

/// The main room's left column: the marquee, the teacher's card, and the student's card under the own card, which
/// slides down to uncover it.
class VqUserCanvas : public VqSprite {
public:
    /// Whether the user may drag the own card.
    bool usersCanSlide = false;

    const std::shared_ptr<VqUserMessageView>& messageView() const { return messageView_; }
    const std::shared_ptr<VqUserTeacherView>& teacherView() const { return teacherView_; }
    const std::shared_ptr<VqUserStudentView>& studentView() const { return studentView_; }
    const std::shared_ptr<VqUserSelfView>& selfView() const { return selfView_; }

    /// Uncovers the student's card, or covers it.
    void showFocusAndVideoView(bool shown);

private:
    void createChildren() override;
    void buildCards();
    void moveOwnCard(double y);
    void onOwnCardPressed(const Event& press);
    void onOwnCardReleased();

    std::shared_ptr<VqUserMessageView> messageView_;
    std::shared_ptr<VqUserTeacherView> teacherView_;
    std::shared_ptr<VqUserStudentView> studentView_;
    std::shared_ptr<VqUserSelfView> selfView_;
    SteppedSlide slide_{500ms, 25ms, {this, &VqUserCanvas::moveOwnCard}};
    bool dragging_ = false;
};

/// Uncovers the student's card while there is a student to show.
class VqUserCanvasMediator : public Mediator<VqUserCanvas> {
    void onRegister() override;
    void followVideoUser(bool present);
};

} // namespace velquo
