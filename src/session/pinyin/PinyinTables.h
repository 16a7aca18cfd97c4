#pragma once

#include <span>
#include <string_view>

/// The data behind ChineseToPingYin.
namespace velquo::pinyin {

inline constexpr char16_t FIRST_IDEOGRAPH = 0x4E00;

/// The first letter of each ideograph's reading, in code order from FIRST_IDEOGRAPH.
extern const std::string_view initials;

/// A syllable and the first GB 2312 code that is read with it.
struct Syllable {
    char16_t firstCode;
    std::string_view text;
};

/// In ascending order of code.
extern const std::span<const Syllable> syllables;

/// One character in both character sets.
struct CodePair {
    char16_t unicode;
    char16_t gb2312;
};

/// In ascending order of the Unicode code.
extern const std::span<const CodePair> codePairs;

} // namespace velquo::pinyin
