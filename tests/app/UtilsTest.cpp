/*
 * Checks the helpers for text and time against fixed samples, edge cases included.
 */
#include "app/utils/TextUtils.h"
#include "app/utils/TimeUtils.h"

#include <gmock/gmock.h>

namespace velquo {
namespace {

TEST(TextUtilsTest, SplitsWebAddressesFromPlainText) {
    const std::pair<QString, QStringList> cases[] = {
        {"", {}},
        {"a www.x.com b", {"a ", "www.x.com", " b"}},
        {"HTTP://a.b:80/c?d=1&e!", {"HTTP://a.b:80/c?d=1&e", "!"}},
        {"看www.a.cn/@me好", {"看", "www.a.cn/@me", "好"}},
        {"http://localhost/x www.x", {"http://localhost/x www.x"}},
    };
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(UIHelper::getSplitsByRegExp(text, UIHelper::URL_PATTERN), pieces);
}

TEST(TextUtilsTest, TidiesOnlyWhatItShould) {
    // Only runs of spaces shrink; the tab stays.
    EXPECT_EQ(StringUtil::removeExtraSpaces("  a   b\tc  "), "a b\tc");
    EXPECT_EQ(StringUtil::trim(u"\t a b\r\n"), "a b");
    // Only line ends at the end of the text go.
    EXPECT_EQ(UIHelper::removeReturnCode("\na\r\n\n"), "\na");
}

TEST(TimeUtilsTest, WritesAndComparesTimes) {
    const QDateTime morning(QDate(2026, 3, 7), QTime(9, 5, 3));
    EXPECT_EQ(Utility::getTimeStr(morning), "09:05:03");
    EXPECT_EQ(TimeUtils::getYMDTimeStr(QString::number(morning.toMSecsSinceEpoch())), "20260307");
    EXPECT_EQ(TimeUtils::getYMDTimeStr("soon"), "NaNNaNNaN");
    EXPECT_EQ(TimeUtils::getStringBySecond(3599), "00:59:59");
    // Hours may pass 99: 360,000 / 3600 = 100.
    EXPECT_EQ(TimeUtils::getStringBySecond(360'000), "100:00:00");
    // Exactly 24 hours still counts, one millisecond more does not, and either time may come
    // first.
    EXPECT_TRUE(TimeUtils::checkIn24hours(86'400'000, 0));
    EXPECT_FALSE(TimeUtils::checkIn24hours(0, 86'400'001));
}

} // namespace
} // namespace velquo
