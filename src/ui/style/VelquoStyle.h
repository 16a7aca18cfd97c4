#pragma once

#include <QRgb>
#include <QString>

namespace velquo {

struct XmlElement;

/// Font names by text size, and the colours that views share.
struct VelquoStyle {
    static inline QString FONT_12 = "宋体";
    static inline QString FONT_14 = "微软雅黑,宋体";
    static inline QString FONT_16 = "微软雅黑";
    static inline QString FONT_17 = "微软雅黑";
    static inline QString FONT_18 = "微软雅黑";
    static inline QString FONT_20 = "微软雅黑";
    static inline QString FONT_24 = "微软雅黑";
    static inline QString FONT_TEACHNAME = "微软雅黑";
    static inline QString FONT_PAINT_INPUT = "微软雅黑";

    static constexpr QRgb VIEW_BG_COLOR = 0xF8F8F8;
    static constexpr QRgb VIEW_TOP_BG_COLOR = 0x24B0D7;

    /// Takes the font names for a language from the configuration's `fonts` section, if it has an entry for it.
    static void init(const QString& language, const XmlElement& fonts);
};

} // namespace velquo
