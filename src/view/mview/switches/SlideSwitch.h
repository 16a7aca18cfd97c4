#pragma once

#include "service/constants/UserConstants.h"
#include "ui/VqImage.h"
#include "ui/VqLabel.h"
#include "view/mview/switches/SteppedSlide.h"

namespace velquo {

/// A switch of the own card: a knob that slides between off at the left and on at the right, with a word beside it.
class SlideSwitch : public VqSprite {
public:
    /// Whether the own user has the right to switch it on.
    bool enabled() const { return enabled_; }
    /// Also switches off.
    virtual void setEnabled(bool enabled);

    bool selected() const { return selected_; }
    /// Slides the knob and raises nothing.
    virtual void setSelected(bool selected);

    /// Only members and VIP guests work the switch; for the others it is grey.
    void updateByRole(UserRoleType role);

    const QString& caption() const { return label_->text(); }

protected:
    /// `changed` is raised when a slide that a tap began has ended.
    SlideSwitch(EventType changed, Seconds travelTime, Seconds tick);

    void build(const QString& baseSkin, const QString& knobSkin, const QString& text);
    /// The knob has come to rest: show what that means.
    virtual void showSettled() = 0;
    virtual void onTapWithoutRight() {}
    /// Shows the text in the part of the base that the knob leaves free.
    void showCaption(const QString& text, Rgb color);

    double leftStop() const { return slide_.firstStop(); }
    double rightStop() const { return slide_.secondStop(); }

    bool enabled_ = true;
    SteppedSlide slide_;
    std::shared_ptr<VqImage> base_;
    std::shared_ptr<VqLabel> label_;
    std::shared_ptr<KxSprite> knob_;
    std::shared_ptr<VqImage> knobImage_;

private:
    void onTap();
    void onArrived();

    EventType changed_;
    bool selected_ = false;
    bool tapped_ = false;
    bool takesTaps_ = true;
};

} // namespace velquo
