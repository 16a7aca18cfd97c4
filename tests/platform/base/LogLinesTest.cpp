#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace velquo {
namespace {

/// The line breaks, the other control characters and the two separators are escaped, and nothing else is.
TEST(LogLineTest, EscapesTheControlCharactersAndKeepsEveryOther) {
    const test::LogCapture log;
    for (char32_t unit = 0; unit <= 0xffff; ++unit)
        writeLog(QString{QChar{static_cast<char16_t>(unit)}});

    const QStringList lines = log.lines();
    ASSERT_EQ(lines.size(), 0x10000);
    for (char32_t unit = 0; unit <= 0xffff; ++unit) {
        const QChar::Category category = QChar::category(unit);
        const bool isControl = category == QChar::Other_Control || category == QChar::Separator_Line ||
                               category == QChar::Separator_Paragraph;
        EXPECT_EQ(lines[static_cast<qsizetype>(unit)] != QString{QChar{static_cast<char16_t>(unit)}}, isControl)
            << std::hex << static_cast<int>(unit);
    }
}

} // namespace
} // namespace velquo
