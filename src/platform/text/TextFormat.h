#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstdint>
#include <optional>

namespace velquo {

enum class TextAlign { LEFT, CENTER, RIGHT };

/// The look of a stretch of text. A property that is not set leaves the present one as it is.
struct TextFormat {
    static constexpr double DEFAULT_SIZE = 12;

    /// Comma-separated font names, tried in order before the CJK font. Reads back verbatim, installed or not.
    std::optional<QString> font{};
    /// In pixels.
    std::optional<double> size{};
    /// 0xRRGGBB.
    std::optional<std::uint32_t> color{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> underline{};
    /// A paragraph follows the alignment of its first character.
    std::optional<TextAlign> align{};
    /// Extra pixels between the lines of a paragraph, taken from its first character.
    std::optional<double> leading{};
    /// Extra pixels after each character.
    std::optional<double> letterSpacing{};
    /// Makes the text a link.
    std::optional<QString> url{};

    /// This format with every property that `changes` sets replaced.
    [[nodiscard]] TextFormat with(const TextFormat& changes) const;

    bool operator==(const TextFormat&) const = default;
};

/// Lets a format be the key of a `QHash`.
[[nodiscard]] size_t qHash(const TextFormat& format, size_t seed = 0);

} // namespace velquo
