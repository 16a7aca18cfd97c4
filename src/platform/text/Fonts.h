#pragma once

#include "platform/text/StyledText.h"

#include <QFont>
#include <QHash>
#include <QRawFont>

#include <array>
#include <optional>
#include <vector>

namespace velquo {

/// The font that draws `format`: the installed ones of its font list, then the CJK and the emoji font.
[[nodiscard]] QFont fontFor(const TextFormat& format);

/// Makes each font of a text once, and keeps Qt's engines for it loaded while it lives. Qt drops the engines that no
/// font holds as soon as it has cached a few hundred, and one text of many sizes, styles and scripts needs that many:
/// its items would then load their engines anew each time that they are laid out or painted.
class TextFonts {
public:
    /// The same as the free `fontFor`.
    [[nodiscard]] QFont fontFor(const TextFormat& format);
    /// That font alone, without the fonts that Qt falls back on.
    [[nodiscard]] QFont firstFontFor(const TextFormat& format);

private:
    enum class FallBack { YES, NO };

    [[nodiscard]] QFont madeFor(const TextFormat& format, FallBack fallBack);

    /// Those with fallback fonts, and those without.
    std::array<QHash<TextFormat, QFont>, 2> fonts_;
};

/// `font` without the fonts that Qt falls back on.
[[nodiscard]] QFont withoutFallbacks(QFont font);

/// Tells the characters that Qt draws from the emoji font: those that the fonts before it in a format's font list lack.
class EmojiTest {
public:
    [[nodiscard]] bool isEmoji(char32_t character, const TextFormat& format);

private:
    /// What is known of one font list and style.
    struct Face {
        /// The fonts before the emoji font.
        std::vector<QRawFont> fontsBefore;
        QHash<char32_t, bool> answers;
    };

    Face& faceFor(const TextFormat& format);

    /// For each font list and style that has been asked about.
    QHash<TextFormat, Face> faces_;
    /// The one asked about last, found without hashing its font list. Nothing is added to `faces_` without replacing
    /// it, so it stays in place.
    std::optional<std::pair<TextFormat, Face*>> last_;
    QRawFont emojiFace_;
};

/// The character that starts at `index`: a surrogate pair as one.
[[nodiscard]] char32_t codePointAt(const QString& text, int index);

/// The characters of `text`, index for index, as they can be laid out without a stall. For a character that the CJK
/// and the emoji font lack, Qt opens every installed font, anew for each script and format. A text is granted a few
/// such searches; what would need more becomes a box.
[[nodiscard]] QString affordableCharacters(const StyledText& text);

} // namespace velquo
