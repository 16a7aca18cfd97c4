#pragma once

#include "ui/VqSprite.h"

namespace velquo {

class VqLabel;

/// Shows the scale in percent during a pinch.
class VqScaleNumView : public VqSprite {
public:
    void setScaleText(double scale);
    const QString& text() const;

protected:
    void createChildren() override;

private:
    std::shared_ptr<VqLabel> label_;
};

/// An area whose content one finger pans and two fingers zoom.
class VqScaleSprite : public VqSprite {
public:
    static constexpr double MIN_SCALE = 0.5;
    static constexpr double MAX_SCALE = 2;

    void setSize(double width, double height) override;
    const QRectF& rect() const { return rect_; }

    /// The layer that is scaled and moved.
    const std::shared_ptr<Sprite>& content() const { return content_; }
    void addContent(std::shared_ptr<Node> child) { content_->addChild(std::move(child)); }

    /// Not bounded, as a pinch is.
    void setContentScale(double scale);
    void contentZero() { contentXY(0, 0); }
    void contentXY(double x, double y) { content_->setPosition(x, y); }
    /// Centres content of this natural size, now and after each step of a pinch.
    void contentCenter(double contentW, double contentH);

    bool canDrag() const { return canDrag_; }
    void setCanDrag(bool allowed) { canDrag_ = allowed; }

    void destroy() override;

protected:
    void createChildren() override;

private:
    void startPan();
    void endPan();
    void onZoomGesture(const GestureEvent& gesture);
    void onZoomFrame();
    void applyZoom(double factor);
    void endZoom();

    std::shared_ptr<Sprite> content_;
    std::shared_ptr<VqScaleNumView> overlay_;
    QRectF rect_;
    QSizeF contentSize_{0, 0};
    bool canDrag_ = true;
    bool zooming_ = false;
    /// The product of the pinch's factors since the last step.
    std::optional<double> pendingFactor_;
    int framesSinceStep_ = 0;
};

} // namespace velquo
