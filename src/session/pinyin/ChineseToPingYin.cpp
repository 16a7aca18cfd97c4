/*
 * Looks up readings by two separate routes. getChineseFirstPY() indexes a table of letters
 * directly by Unicode, while toPinyin() converts to GB 2312 and searches the syllables;
 * toJianPing() shortens the result of toPinyin().
 */
#include "session/pinyin/ChineseToPingYin.h"

#include "session/pinyin/PinyinTables.h"

#include <QStringList>

#include <algorithm>

namespace velquo {
namespace {

/// GB 2312 is sorted by reading only up to here.
constexpr char16_t LAST_SORTED_CODE = 0xD7F9;

QString syllableOf(QChar character) {
    const char16_t unicode = character.unicode();
    const auto pair = std::ranges::lower_bound(pinyin::codePairs, unicode, {}, &pinyin::CodePair::unicode);
    if (pair == pinyin::codePairs.end() || pair->unicode != unicode || pair->gb2312 > LAST_SORTED_CODE)
        return character;

    // Finds the first syllable that starts after the code, so the one before it covers the code:
    // with starts at 100 and 200, code 150 belongs to 100. A code below the first start has no
    // predecessor.
    const auto next = std::ranges::upper_bound(pinyin::syllables, pair->gb2312, {}, &pinyin::Syllable::firstCode);
    if (next == pinyin::syllables.begin())
        return character;
    return QString::fromLatin1(QByteArrayView{std::prev(next)->text});
}

} // namespace

QString ChineseToPingYin::getChineseFirstPY(QStringView text) {
    QString result = text.trimmed().toString();
    for (QChar& character : result) {
        // A character below the ideographs gives a negative difference, which the cast turns into
        // a huge index that fails the range check.
        const auto index = static_cast<std::size_t>(character.unicode() - pinyin::FIRST_IDEOGRAPH);
        if (index < pinyin::initials.size())
            character = QLatin1Char{pinyin::initials[index]};
    }
    return result;
}

QString ChineseToPingYin::toPinyin(QStringView text) {
    QString result;
    for (const QChar character : text) {
        // Only characters that do not join start a new word, so "中国b" gives "zhong guob". A low
        // surrogate must stay next to its high half.
        if (!isEnKong1(character) && !character.isLowSurrogate())
            result += u' ';
        result += syllableOf(character);
    }
    return result.trimmed();
}

QString ChineseToPingYin::toJianPing(QStringView text) {
    QString result;
    // Skipping empty parts keeps front() valid; a surrogate pair counts as one character and takes
    // two units.
    for (const QString& word : toPinyin(text).split(u' ', Qt::SkipEmptyParts))
        result += word.left(word.front().isHighSurrogate() ? 2 : 1);
    return result;
}

bool ChineseToPingYin::isEnKong1(QChar character) {
    return character >= u' ' && character < u'~' && !QStringView{u"\"\\`"}.contains(character);
}

} // namespace velquo
