#pragma once

#include <QString>

namespace velquo {

/// Spells Chinese characters in Latin letters after their Mandarin readings.
class ChineseToPingYin {
public:
    ChineseToPingYin() = delete;

    /// Replaces each Chinese character by the capital initial of its reading: "tom李" gives "tomL".
    static QString getChineseFirstPY(QStringView text);
    /// Replaces each common Chinese character by its syllable: "中国" gives "zhong guo".
    static QString toPinyin(QStringView text);
    /// The first character of each word of the full reading: "中国" gives "zg".
    static QString toJianPing(QStringView text);
    /// Whether the full reading joins this character to what precedes it.
    static bool isEnKong1(QChar character);
};

} // namespace velquo
