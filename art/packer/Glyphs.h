#pragma once

#include "Drawing.h"

namespace velquo::art {

/// <icon name="mic" at="20 20" size="24"/> as a <path> that keeps the icon's other attributes.
Element iconPath(const Element& icon);

/// <text x y font-size font-weight text-anchor> as a <path>, which scales exactly where hinted text would not.
Element textPath(const Element& text);

/// <emoji at="12 12" size="24">🙂</emoji> as pixels.
Raster emojiRaster(const Element& emoji, double density);

} // namespace velquo::art
