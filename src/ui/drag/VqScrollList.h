#pragma once

#include "platform/display/Sprite.h"
#include "platform/time/Timer.h"

namespace velquo {

/// A masked strip of items that follows the finger up and down, at half speed beyond its ends, and snaps back.
/// Leaving the stage does not destroy it.
class VqScrollList : public Sprite {
public:
    /// The mask reaches this far below the list's height.
    static constexpr int offsetY = 15;

    struct Options {
        bool showBg;
        bool showBar;
    };
    /// Where the strip glides when its items have been stacked.
    enum class ScrollTo { TOP, END };

    VqScrollList(int width, int height, Options options = {});

    /// These three stack the items and glide to the end.
    void addListItem(std::shared_ptr<Node> item);
    /// The first item has position 1.
    void removeListItem(int position);
    void removeListItemByObject(std::shared_ptr<Node> item);
    /// Leaves the strip where it is.
    void removeAll() { strip_->removeChildren(); }

    void redrawList(ScrollTo end = ScrollTo::END);
    /// Takes a new size; the strip stays where it is.
    void updateScroller(int width, int height);
    void destroy();

    /// From the first move of a drag until a snap-back ends or the next press.
    bool isMoving() const { return moving_; }
    /// The strip's y: 0 at the top, negative further down the list.
    double scrollPosition() const { return strip_->y(); }

    /// A debugging aid: logs whether the finger moves by more than `tolerance` in the next 200 ms.
    void startTouchTimer();
    void stopTouchTimer() { touchTimer_.reset(); }
    int tolerance = 20;

protected:
    void constructed() override;

private:
    double maskHeight() const { return size_.height() + offsetY; }
    void setUp();
    void resetBar();
    void drawBar(double height);
    void updateBar();

    void onPress();
    void onMove(PointerEvent& event);
    void onRelease();
    void stopListeningToStage();
    void snapBackTo(double y);
    void stopMoving();

    QSize size_;
    Options options_;
    std::shared_ptr<Shape> background_;
    std::shared_ptr<Sprite> strip_;
    std::shared_ptr<Shape> mask_;
    std::shared_ptr<Shape> bar_;

    /// How far the strip can scroll, as of the last press.
    double overlap_ = 0;
    /// The strip's resting y at the end of the list.
    double listEndY_ = 0;
    double barHeight_ = 0;
    double dragOffset_ = 0;
    bool moving_ = false;
    Timer touchTimer_{200ms, 1};
};

} // namespace velquo
