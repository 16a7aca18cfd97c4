/*
 * Feeds markup to readMarkup and compares the resulting text, the formats of its runs, or both.
 * The inputs are mostly broken or unusual, since reading has to give some text for each of them;
 * the last test sends a styled text through writeMarkup and back.
 */
#include "platform/text/Markup.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace velquo {
namespace {

TEST(Markup, AnyInputGivesItsText) {
    // An entity is replaced once, so "&amp;amp;" ends as "&amp;". Zero, the surrogate 0xD800 and a
    // number beyond 0x10FFFF are no characters and stay as written. The 20,000 nested tags check
    // that depth is no limit.
    const std::pair<QString, QString> cases[] = {
        {"<body><font size='12'>你好</font></body>", "你好"},
        {"a<br>b<BR/>c\nd", "a\nb\nc\nd"},
        {"&lt;b&gt; &amp;amp; &quot;&apos; &#65;&#x4E2D;&#x1F600;", "<b> &amp; \"' A中😀"},
        {"a & b &unknown; &#0; &#xD800; &#99999999; &", "a & b &unknown; &#0; &#xD800; &#99999999; &"},
        {"1 < 2 <3 </ >", "1 < 2 <3 </ >"},
        {"a<img src='http://example.com/a.png'>b<script>c</script>", "abc"},
        {"<a href='x>y'>link</a>", "link"},
        {"<font face='open>text", "text"},
        {"</b></font>text<b>", "text"},
        {"text<font size='12'", "text<font size='12'"},
        {QString{"<b>"}.repeated(20'000) + "deep", "deep"},
    };
    for (const auto& [markup, text] : cases)
        EXPECT_EQ(readMarkup(markup).text(), text) << markup.left(60).toStdString();
}

TEST(Markup, ElementsFormatTheTextInsideThem) {
    // Short colours are filled with zeros on the left, and long ones keep their last six digits,
    // 0xBBCCDD here. A size that falls too low becomes 1. Closing the outer "b" also ends the "u"
    // opened inside it, which leaves italic alone.
    const std::pair<QString, TextFormat> cases[] = {
        {"<font face='' color='#0' size='12'>x", {.font = "", .size = 12, .color = 0}},
        {"<font color='#3d7ec'>x", {.color = 0x03D7EC}},
        {"<FONT COLOR = \"#FFAABBCCDD\" size=20>x", {.size = 20, .color = 0xBBCCDD}},
        {"<font color='red' size='big'>x", {}},
        {"<font size='100000'>x", {.size = MAX_MARKUP_FONT_SIZE}},
        {"<font size='20'><font size='-30'>x", {.size = 1}},
        {"<font size='20'><font size='+2' color='#1'></font>x", {.size = 20}},
        {"<u><a target='_blank' href='http://a.b/?c=1&amp;d=2&e'>x",
         {.underline = true, .url = "http://a.b/?c=1&d=2&e"}},
        {"<i><b><u></b>x", {.italic = true}},
    };
    for (const auto& [markup, format] : cases)
        EXPECT_TRUE(readMarkup(markup) == StyledText("x", format)) << markup.toStdString();
}

TEST(Markup, FontsBeyondADozenAreIgnored) {
    QString markup;
    for (int size = 1; size <= 50; ++size)
        markup += QString{"<font size='%1' color='#%1'>x</font>"}.arg(size);
    // The fiftieth size is ignored while its colour still counts. Size 3 was among the first, so
    // it still works for the character at index 50.
    const StyledText text = readMarkup(markup + "<font size='3'>x");
    EXPECT_TRUE(*text.formatAt(49) == TextFormat{.color = 0x50});
    EXPECT_EQ(text.formatAt(50)->size, 3);
}

TEST(Markup, ReadingStopsOnceTheTextIsLongerThanAsked) {
    // "ab" is within 3; "cd" makes it 4 and is kept whole, and then reading stops.
    EXPECT_EQ(readMarkup(u"ab<b>cd</b>e&amp;f", {}, 3).text(), "abcd");
    EXPECT_EQ(readMarkup(u"ab<b>cd</b>", {}, 4).text(), "abcd");
}

TEST(Markup, WhatIsWrittenReadsBack) {
    // The quote, angle brackets, ampersand and line break all mean something in markup, so they
    // survive only if writing escapes them.
    StyledText text{"<a> & ", {.font = "it's", .size = 14, .color = 0x00FF, .bold = true}};
    text.append(u"link\n", {.underline = true, .url = "http://a.b/'>"});
    EXPECT_TRUE(readMarkup(writeMarkup(text)) == text) << writeMarkup(text).toStdString();
}

} // namespace
} // namespace velquo
