#pragma once

#include "ui/VelquoSprite.h"

#include <array>

namespace velquo {

class VqButton;

/// The row of buttons with which a user browses the open document on the own device.
class FilePlayer : public VelquoSprite {
public:
    /// The buttons from left to right. A hidden one keeps its place.
    enum Slot { TEACHER_PAGE, UP_FRAME, DOWN_FRAME, UP_PAGE, DOWN_PAGE, SLOT_COUNT };

    /// The document that taps name.
    int fileId() const { return fileId_; }
    void setFileId(int fileId) { fileId_ = fileId; }

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isHide() const { return !visible(); }
    /// Hides the player and forgets its document.
    void reset();

    /// A page has been shown: the way back is offered only if the user turned to it.
    void updateCurrentPage();
    void updateFrameBtns(bool shown);

    const std::shared_ptr<VqButton>& button(Slot slot) const { return buttons_[slot]; }

protected:
    void init() override;

private:
    void onTap(EventType type);

    std::array<std::shared_ptr<VqButton>, SLOT_COUNT> buttons_;
    int fileId_ = 0;
    bool changeCurrentPageBySelf_ = false;
};

} // namespace velquo
