/*
 * Replaces the shared default font names with those configured for one language, and leaves them
 * alone if it has no entry.
 */
#include "ui/style/VelquoStyle.h"

#include "platform/base/Xml.h"

#include <algorithm>

namespace velquo {

void VelquoStyle::init(const QString& language, const XmlElement& fonts) {
    const auto entry = std::find_if(fonts.elements.begin(), fonts.elements.end(),
                                    [&](const XmlElement& font) { return font.attribute("lan") == language; });
    if (entry == fonts.elements.end())
        return;

    const QString names = entry->attribute("n");
    QString large = names;
    if (language == "cn" || language == "en") {
        // For "A,B" the larger sizes get B, FONT_12 gets A, and FONT_14 gets "B,A", with A as the
        // fallback.
        large = names.section(',', 1, 1);
        FONT_12 = names.section(',', 0, 0);
        FONT_14 = large + ',' + FONT_12;
    } else if (language == "jp") {
        FONT_12 = FONT_14 = names;
    } else {
        return;
    }
    FONT_16 = FONT_17 = FONT_18 = FONT_20 = FONT_24 = FONT_PAINT_INPUT = FONT_TEACHNAME = large;
}

} // namespace velquo
