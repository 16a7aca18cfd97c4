#pragma once

#include "platform/text/StyledText.h"

#include <QFont>

namespace velquo {

/// The font that draws `format`: the installed ones of its font list, then the CJK and the emoji font.
[[nodiscard]] QFont fontFor(const TextFormat& format);

/// The characters of `text`, index for index, as they can be laid out without a stall. For a character that the CJK
/// and the emoji font lack, Qt opens every installed font, anew for each script and format. A text is granted a few
/// such searches; what would need more becomes a box.
[[nodiscard]] QString affordableCharacters(const StyledText& text);

} // namespace velquo
