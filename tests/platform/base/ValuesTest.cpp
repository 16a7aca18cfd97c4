/*
 * Checks conversions at their edges: doubles cut to 32 bits, texts read as numbers, mixed values
 * joined into one text, and XML read into elements. Input that cannot be read gives a value to
 * test for, NaN or an empty element, rather than an exception.
 */
#include "platform/base/Concat.h"
#include "platform/base/Xml.h"

#include <gmock/gmock.h>

namespace velquo {
namespace {

TEST(NumbersTest, ToInt32CutsTowardZeroAndWraps) {
    // The whole part is taken modulo 2^32 and read as signed: 4294967301 - 4294967296 is 5, and
    // 2147483648 turns into INT32_MIN. 1e300 is a multiple of 2^32, hence 0.
    const std::pair<double, int> cases[] = {
        {1.9, 1},          {-1.9, -1},    {2147483648.0, INT32_MIN}, {4294967301.0, 5}, {-4294967301.0, -5}, {1e300, 0},
        {NOT_A_NUMBER, 0}, {INFINITY, 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(toInt32(value), expected) << value;
}

TEST(NumbersTest, ReadsAndWritesTexts) {
    EXPECT_EQ(toNumber(u" -0.5 "), -0.5);
    EXPECT_EQ(toNumber(u"0x1F"), 31);
    EXPECT_EQ(toNumber(u""), 0);
    EXPECT_TRUE(std::isnan(toNumber(u"12px")));
    // Whole numbers of every length, with signs and leading zeros, and what only looks like one.
    const std::pair<QStringView, double> integers[] = {
        {u"1700000000000", 1700000000000.0},
        {u"+007", 7},
        {u"-42", -42},
        {u"999999999999999", 999999999999999.0},
        {u"1234567890123456789", 1234567890123456789.0},
        {u"-", NOT_A_NUMBER},
        {u"1 2", NOT_A_NUMBER},
        {u"٣", NOT_A_NUMBER},
    };
    // NaN equals nothing, not even itself, so the printed texts are compared.
    for (const auto& [text, expected] : integers)
        EXPECT_EQ(QString::number(toNumber(text), 'g', 20), QString::number(expected, 'g', 20))
            << text.toString().toStdString();
    // -0.0 == 0.0 holds, so only the sign bit tells whether the minus was kept.
    EXPECT_TRUE(std::signbit(toNumber(u"-0")));
    EXPECT_EQ(leadingInteger(u"-12px"), -12);
    EXPECT_EQ(leadingInteger(u"true"), 0);
    EXPECT_EQ(concat(1441708200000.0, " ", 0.1, " ", -0.0, " ", true, " ", std::int8_t{7}),
              "1441708200000 0.1 0 true 7");
    enum class Level : std::uint8_t { HIGH = 200 };
    const char* const none = nullptr;
    // The enum is written as its underlying number, and the null pointer adds nothing between the
    // space and "false".
    EXPECT_EQ(concat("字 ", INT64_MIN, " ", Level::HIGH, QString{" q"}, std::string{" s"}, ' ', none, false),
              "字 -9223372036854775808 200 q s false");
}

TEST(XmlTest, WhatIsMissingOrMalformedReadsAsEmpty) {
    const XmlElement root = XmlElement::parse("<r><a><b n='1'>化学 &amp; x</b></a><c/><c/></r>");
    EXPECT_EQ(root.child("a/b").text, "化学 & x");
    EXPECT_EQ(root.child("a/b").attribute("n"), "1");
    EXPECT_EQ(root.children("c").size(), 2U);
    EXPECT_TRUE(root.child("a/x/y").isEmpty());

    // The last text nests 50,000 unclosed elements, enough to exhaust the stack of a parser that
    // recurses without a bound.
    for (const QString& broken :
         {QString(), QString("<r><a></r>"), QString("<r><a/>"), QString("<a>").repeated(50'000)})
        EXPECT_TRUE(XmlElement::parse(broken).isEmpty()) << qPrintable(broken.left(20));
}

} // namespace
} // namespace velquo
