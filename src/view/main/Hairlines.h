#pragma once

#include "ui/VqSprite.h"

namespace velquo {

/// The divider at the right edge of a column.
class VqLineLeft : public VqSprite {
protected:
    void createChildren() override;
};

/// The line under the top bar.
class VqLineTop : public VqSprite {
protected:
    void createChildren() override;
};

} // namespace velquo
