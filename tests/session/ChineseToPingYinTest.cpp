/*
 * Checks three spellings of mixed Chinese text against one table: initials, a spaced reading and a
 * short form. Inputs include characters for which only the initials know a letter, such as 丂.
 */
#include "session/pinyin/ChineseToPingYin.h"

#include <gtest/gtest.h>

namespace velquo {
namespace {

TEST(ChineseToPingYin, SpellsInAllThreeForms) {
    const struct {
        QString text;
        // The expected shortForm is the first character of each space-separated run in reading:
        // 中a国 reads "zhonga guo" and shortens to "zg", losing the a that initials keeps.
        std::string initials, reading, shortForm;
    } cases[] = {
        {{}, "", "", ""},
        {"中国", "ZG", "zhong guo", "zg"},
        {"tom李", "tomL", "tom li", "tl"},
        {" 中 国 ", "Z G", "zhong  guo", "zg"},
        {"中a国", "ZaG", "zhonga guo", "zg"},
        {"Hi 中文", "Hi ZW", "Hi  zhong wen", "Hzw"},
        {"啊绿女座", "ALNZ", "a lv nv zuo", "alnz"},
        {"丂亍", "YC", "丂 亍", "丂亍"},
        {"\u4DFF一龥\u9FA6", "\u4DFFYY\u9FA6", "\u4DFF yi 龥 \u9FA6", "\u4DFFy龥\u9FA6"},
        {"a~b、あ", "a~b、あ", "a ~b 、 あ", "a~、あ"},
        {"a😀", "a😀", "a 😀", "a😀"},
    };
    for (const auto& [text, initials, reading, shortForm] : cases) {
        EXPECT_EQ(ChineseToPingYin::getChineseFirstPY(text).toStdString(), initials);
        EXPECT_EQ(ChineseToPingYin::toPinyin(text).toStdString(), reading);
        EXPECT_EQ(ChineseToPingYin::toJianPing(text).toStdString(), shortForm);
    }
}

TEST(ChineseToPingYin, ACharacterWithSeveralReadingsHasOneInitial) {
    // Of zhang and chang, 长 takes Z; of hang and xing, 行 takes H.
    EXPECT_EQ(ChineseToPingYin::getChineseFirstPY(u"长行曾覃").toStdString(), "ZHCT");
}

} // namespace
} // namespace velquo
