#pragma once

#include "kxlibrary/core/KxLeaf.h"
#include "platform/text/TextField.h"

namespace velquo {

/// A destroyable text field.
class KxTextField : public KxLeaf<TextField> {};

} // namespace velquo
