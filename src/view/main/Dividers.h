#pragma once

#include "configs/layout/VqUILayoutManager.h"
#include "ui/VqSprite.h"

namespace velquo {

/// A bar of one colour.
class Divider : public VqSprite {
public:
    explicit Divider(QSize size, Rgb color = VqUILeftViewLayout::lineColor) {
        setBackgroundColor(color);
        setBackground(true);
        storeUiSize(size.width(), size.height());
    }
};

/// The line under the top bar.
struct VqLineTop : Divider {
    VqLineTop() : Divider({VqUITopViewLayout::width, VqUITopViewLayout::lineThickness}, VqUITopViewLayout::lineColor) {
        setMouseEnabled(false);
    }
};

/// The line at the right edge of a column.
struct VqLineLeft : Divider {
    VqLineLeft() : Divider({VqUILeftViewLayout::lineWidth, VqUILeftViewLayout::lineHeight}) {}
};

/// The line across the left column, on top of the own card.
struct VqUserLine : Divider {
    VqUserLine() : Divider({VqUILeftViewLayout::width, VqUILeftViewLayout::lineWidth}) {}
};

/// The line between the rows of the user list.
struct VqListLine : Divider {
    VqListLine()
        : Divider({VqUILayoutManager::ulistView.getLineWidth(), VqUILayoutManager::ulistView.getLineHeight()}) {}
};

} // namespace velquo
