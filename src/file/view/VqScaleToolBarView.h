#pragma once

#include "ui/VqSprite.h"

namespace velquo {

class VqRadioButton;

/// The fit-page and fit-width buttons of the top bar. The button of the mode in force is the unselected one.
class VqScaleToolBarView : public VqSprite {
public:
    Callback<> onFullBtnClickFun;
    Callback<> onHBtnClickFun;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    /// Each marks its own mode as being in force or, with false, the other one.
    void selectHScaleBtn(bool inForce) { selectFullBtn(!inForce); }
    void selectFullBtn(bool inForce);

    const std::shared_ptr<VqRadioButton>& fullButton() const { return fullButton_; }
    const std::shared_ptr<VqRadioButton>& widthButton() const { return widthButton_; }

protected:
    void createChildren() override;

private:
    std::shared_ptr<VqRadioButton> fullButton_;
    std::shared_ptr<VqRadioButton> widthButton_;
};

} // namespace velquo
