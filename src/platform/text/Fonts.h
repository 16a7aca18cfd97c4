#pragma once

#include "platform/text/TextFormat.h"

#include <QFont>

namespace velquo {

/// The font that draws `format`: the installed ones of its font list, then the CJK and the emoji font.
[[nodiscard]] QFont fontFor(const TextFormat& format);

} // namespace velquo
