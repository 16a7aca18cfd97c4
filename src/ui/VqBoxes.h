#pragma once

#include "kxlibrary/mui/KxBoxes.h"

namespace velquo {

/// The pad's row of controls.
class VqHBox : public KxHBox {};

/// The pad's stack of controls.
class VqVBox : public KxVBox {};

} // namespace velquo
