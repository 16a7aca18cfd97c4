#pragma once

#include "ui/VqButton.h"
#include "ui/VqImage.h"

namespace velquo {

/// A slider of a thumb, a fill and a track. It reports a value from 0 to 1 when the thumb is let go.
class VqSilder : public VqSprite {
public:
    /// Hears a drag that changed the value.
    Callback<double> onChangeFunc;

    /// A vertical slider is the horizontal one turned so that the value grows upwards. Set it before skinning.
    bool verticallayout() const { return vertical_; }
    void setVerticallayout(bool vertical) { vertical_ = vertical; }

    /// Builds the slider from its thumb, fill and track, at the value 0.
    virtual void skinByClass(std::shared_ptr<VqButton> barSkin, std::shared_ptr<VqImage> topSkin,
                             std::shared_ptr<VqImage> backSkin);

    double currentValue() const { return value_; }
    /// Reports nothing, and ignores what lies outside 0 to 1.
    void setValue(double value);

    void destroy() override;

protected:
    const VqButton& thumb() const { return *thumb_; }
    void beginDrag();
    /// The thumb has come to rest, after a drag or `setValue`.
    virtual void thumbPlaced() {}

private:
    int length() const { return vertical_ ? uiHeight() : uiWidth(); }
    int thumbLength() const { return vertical_ ? thumb_->uiHeight() : thumb_->uiWidth(); }
    int range() const { return std::max(0, length() - thumbLength()); }
    void onDragFrame();
    void onRelease();
    void endDrag();

    std::shared_ptr<VqButton> thumb_;
    std::shared_ptr<VqImage> fill_;
    double value_ = 0;
    bool vertical_ = false;
};

/// A slider whose thumb can be caught within a margin around it.
class VqExtendSilder : public VqSilder {
public:
    enum class Dragging { ENABLED, DISABLED };

    explicit VqExtendSilder(int extend, Dragging dragging = Dragging::ENABLED) : extend_(extend), dragging_(dragging) {}

    void skinByClass(std::shared_ptr<VqButton> barSkin, std::shared_ptr<VqImage> topSkin,
                     std::shared_ptr<VqImage> backSkin) override;

protected:
    void thumbPlaced() override;

private:
    int extend_;
    Dragging dragging_;
    std::shared_ptr<VqSprite> hitArea_;
};

} // namespace velquo
