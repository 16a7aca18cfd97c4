#pragma once

#include "platform/text/StyledText.h"

#include <limits>

namespace velquo {

/// The largest font size that markup can ask for.
inline constexpr int MAX_MARKUP_FONT_SIZE = 96;

/// Reads `font` (face, size, color), `b`, `i`, `u`, `a` (href), `br` and entities on top of `base`. Any input is
/// accepted: other tags are dropped, a `<` that starts no tag is text, faces and sizes beyond a dozen are ignored, and
/// nothing is ever loaded. Reading stops once the text is longer than `maxLength`.
[[nodiscard]] StyledText readMarkup(QStringView markup, const TextFormat& base = {},
                                    int maxLength = std::numeric_limits<int>::max());

/// The markup that `readMarkup` turns back into `text`, less the properties that markup cannot carry.
[[nodiscard]] QString writeMarkup(const StyledText& text);

/// `text` made safe to stand between tags.
[[nodiscard]] QString escapeMarkup(QString text);

/// `text` made safe to stand in a quoted attribute value.
[[nodiscard]] QString escapeMarkupAttribute(const QString& text);

} // namespace velquo
