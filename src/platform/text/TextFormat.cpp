#include "platform/text/TextFormat.h"

namespace velquo {

TextFormat TextFormat::with(const TextFormat& changes) const {
    const auto pick = [&](auto property) { return changes.*property ? changes.*property : this->*property; };
    return {.font = pick(&TextFormat::font),
            .size = pick(&TextFormat::size),
            .color = pick(&TextFormat::color),
            .bold = pick(&TextFormat::bold),
            .italic = pick(&TextFormat::italic),
            .underline = pick(&TextFormat::underline),
            .align = pick(&TextFormat::align),
            .leading = pick(&TextFormat::leading),
            .letterSpacing = pick(&TextFormat::letterSpacing),
            .url = pick(&TextFormat::url)};
}

} // namespace velquo
