#pragma once

#include "platform/wiring/Mediator.h"
#include "ui/VqButton.h"
#include "ui/VqSprite.h"

namespace velquo {

class IUserModel;
class VqUserMarkTipsView;

/// A button at the foot of the left column: an icon over a word, both of which take the tap.
class FootButton : public VqSprite {
public:
    /// Greys the button.
    virtual void disabled();

protected:
    void build(const QString& upSkin, const QString& downSkin, const QString& text);
    virtual void onTap() = 0;

private:
    std::shared_ptr<VqButton> button_;
};

/// Asks for the own voice settings.
class VqUserSettingView : public FootButton {
    void createChildren() override;
    void onTap() override;
};

/// Marks a moment of the class, to be found in the recording. The marks count from 1.
class VqUserMarkView : public FootButton {
public:
    /// Gets the number of each mark. Without it a tap does nothing.
    Callback<int> onClickFun;

    /// From now on a tap does nothing.
    void disabled() override;

private:
    void createChildren() override;
    void onTap() override;

    std::shared_ptr<VqUserMarkTipsView> tip_;
    int nextMark_ = 1;
    bool enabled_ = true;
};

/// Passes the request for the voice settings on.
class VqUserSettingMediator : public Mediator<VqUserSettingView> {
    void onRegister() override;
};

/// Takes the mark button from trial attendees.
class VqUserMarkMediator : public Mediator<VqUserMarkView> {
    void onRegister() override;

    Inject<IUserModel> userModel{this};
};

} // namespace velquo
