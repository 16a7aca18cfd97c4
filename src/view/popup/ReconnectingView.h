#pragma once

#include "platform/time/Timer.h"
#include "ui/VqSprite.h"

namespace velquo {

class Shape;
class VqLabel;

/// A small floating note under the top bar that says that the class is being reconnected, with a turning ring. It
/// takes no touches.
class ReconnectingView : public VqSprite {
public:
    /// Shows the caption, in the middle of a stage of this width.
    void show(const QString& caption, double stageWidth);
    void hide();

protected:
    void createChildren() override;

private:
    void drawNote();
    void turn();

    std::shared_ptr<Shape> ring_;
    std::shared_ptr<VqLabel> caption_;
    Timer turning_{1s / 30, Timer::FOR_EVER, {this, &ReconnectingView::turn}};
};

} // namespace velquo
