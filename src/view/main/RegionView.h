#pragma once

#include "ui/VqSprite.h"

namespace velquo {

/// Slides a view to a place in half a second, or puts it there at once. Either ends a slide that is under way.
void slideTo(Node& view, QPoint place);
void jumpTo(Node& view, QPoint place);

/// The base of a view that fills the region of the screen which `Layout` describes.
template <typename Layout>
class RegionView : public VqSprite {
protected:
    void initialize() override {
        setBackground(Layout::background);
        setBackgroundColor(Layout::backgroundColor);
        VqSprite::setSize(Layout::width, Layout::height);
        setPosition(Layout::x, Layout::y);
    }

    void takeRegionSize() {
        if (uiSize() != Layout::rect().size())
            setSize(Layout::width, Layout::height);
    }
    void slideToRegion() { slideTo(*this, Layout::rect().topLeft()); }
    void jumpToRegion() {
        takeRegionSize();
        jumpTo(*this, Layout::rect().topLeft());
    }
};

} // namespace velquo
