#pragma once

#include <QMap>
#include <QString>

namespace velquo {

/// The default font list, the keys of a text format and the system names of Chinese fonts.
struct FontConstants {
    static constexpr auto DEFAULT_FONT = "Microsoft YaHei,微软雅黑,tahoma,Arial,SimSun";

    static constexpr auto ALL_CHANGE = "allChange";
    static constexpr auto FONT_NAME = "fontName";
    static constexpr auto FONT_SIZE = "fontSize";
    static constexpr auto BOLD = "bold";
    static constexpr auto ITALIC = "italic";
    static constexpr auto UNDERLINE = "underline";

    /// From a font's Chinese name to its system name; empty until `initFontMap`.
    static inline QMap<QString, QString> fontMap;

    static void initFontMap();
    /// A null text for an unknown font.
    static QString getFontChineseName(const QString& englishName) { return fontMap.key(englishName); }
};

} // namespace velquo
