#pragma once

#include "ui/VqSprite.h"

namespace velquo {

/// The layer behind the classroom, which can black out all around a rectangle.
class VqMainBackView : public VqSprite {
public:
    /// Without a rectangle it shows nothing.
    void updateBack(const std::optional<QRectF>& clearArea);
};

/// The invisible host of the adapters. They are in the display tree only to get their mediators, and pass what those
/// hear on to the visible views, which they find in `VqViewManager`.
class VQHideView : public KxSprite {
public:
    /// Creates the adapters. The main view must exist.
    void initView();
};

/// Builds the classroom screen on top of whatever `root` holds.
void buildMainScreen(Container& root);

} // namespace velquo
