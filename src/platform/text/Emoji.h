#pragma once

#include "platform/text/StyledText.h"

#include <QColor>
#include <QGlyphRun>
#include <QTextOption>

#include <memory>
#include <vector>

namespace velquo {

class TextFonts;

/// One emoji as Qt lays it out and draws it in one font, measured once.
struct EmojiGlyphs {
    /// Its width in a line, letter spacing included.
    double advance = 0;
    /// The letter spacing that widens the emoji's characters, laid out in the first font alone, to `advance`.
    double standInSpacing = 0;
    /// The width of those characters, so widened, in a line: neighbouring emoji stand this far apart.
    double standInAdvance = 0;
    /// Placed from the emoji's start on the base line, not underlined: their stand-ins draw the line.
    QList<QGlyphRun> runs;
};

/// Characters of a text that Qt would draw from the emoji font, as one character that the user sees.
///
/// Qt keeps no glyph metrics for the colour emoji font: it decodes an emoji's picture to learn its advance, and again
/// for its bearings wherever a line may break. So a text lays out the emoji's characters in its first font alone,
/// where they are cheap boxes, widened to the emoji's advance and drawn invisibly; and draws the emoji's glyphs over
/// them. The characters stay the same, and so do line breaks, caret positions and line heights, with two exceptions
/// where Qt treats emoji unlike ideographs: a slanted letter that overhangs the end of a line may end it before an
/// emoji, and a wrapped line of one format takes the height of its own fonts, not of every font in that format's text.
///
/// A long text holds thousands of them, so they are kept small.
struct Emoji {
    TextRange range;
    QRgb color = 0;
    /// Kept alive by the `FoundEmoji` that this emoji is in.
    const EmojiGlyphs* glyphs = nullptr;
};

/// The emoji of a text, in order, and the glyphs that they are drawn with, which many of them share.
struct FoundEmoji {
    std::vector<Emoji> emoji;
    std::vector<std::shared_ptr<const EmojiGlyphs>> glyphs;
};

/// The emoji of `shown`, which are the characters of `text` as they are laid out.
[[nodiscard]] FoundEmoji findEmoji(const StyledText& text, const QString& shown, TextFonts& fonts);

/// `font` with `letterSpacing` extra pixels after each character.
[[nodiscard]] QFont withLetterSpacing(QFont font, double letterSpacing);

/// How every text is laid out: left to right, with advances that do not depend on the screen.
[[nodiscard]] QTextOption textOption();

} // namespace velquo
