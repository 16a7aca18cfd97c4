#pragma once

#include <type_traits>

namespace velquo {

/// An enumeration whose numbers travel on the wire. Peers may send numbers that have no name here; the fixed
/// underlying type lets an enum hold those too.
template <typename T>
concept WireCode = std::is_enum_v<T> && std::is_same_v<std::underlying_type_t<T>, int>;

[[nodiscard]] constexpr int codeOf(WireCode auto value) {
    return static_cast<int>(value);
}

/// Whether `bit` is set in a word of rights or settings.
[[nodiscard]] constexpr bool hasBit(int word, WireCode auto bit) {
    return (word & codeOf(bit)) != 0;
}

[[nodiscard]] constexpr int withBit(int word, WireCode auto bit, bool isOn) {
    return isOn ? word | codeOf(bit) : word & ~codeOf(bit);
}

} // namespace velquo
