/*
 * Overlays one partly set format on another, and hashes formats in step with their equality.
 */
#include "platform/text/TextFormat.h"

namespace velquo {
namespace {

// Unset gives 0, which a set value may give too; equality still tells them apart.
template <typename Value>
size_t hashOf(const std::optional<Value>& property) {
    using ::qHash;
    if constexpr (std::is_enum_v<Value>)
        return property ? qHash(static_cast<int>(*property)) : 0;
    else
        return property ? qHash(*property) : 0;
}

} // namespace

TextFormat TextFormat::with(const TextFormat& changes) const {
    // Asks whether the change is set, not whether it is true: bold set to false replaces true.
    const auto pick = [&](auto property) { return changes.*property ? changes.*property : this->*property; };
    // A property missing from this list would come back unset, whatever both formats hold.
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

size_t qHash(const TextFormat& format, size_t seed) {
    // Equal formats must hash alike, so only what equality compares may go in.
    return qHashMulti(seed, hashOf(format.font), hashOf(format.size), hashOf(format.color), hashOf(format.bold),
                      hashOf(format.italic), hashOf(format.underline), hashOf(format.align), hashOf(format.leading),
                      hashOf(format.letterSpacing), hashOf(format.url));
}

} // namespace velquo
