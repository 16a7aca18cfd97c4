#pragma once

#include "platform/text/StyledText.h"

#include <QFont>
#include <QHash>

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

private:
    QHash<TextFormat, QFont> fonts_;
};

/// The characters of `text`, index for index, as they can be laid out without a stall. For a character that the CJK
/// and the emoji font lack, Qt opens every installed font, anew for each script and format. A text is granted a few
/// such searches; what would need more becomes a box.
[[nodiscard]] QString affordableCharacters(const StyledText& text);

} // namespace velquo
