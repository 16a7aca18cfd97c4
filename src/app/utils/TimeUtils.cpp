/*
 * Compares timestamps and formats times as fixed-width text, with padding done by completeString
 * or by the format string.
 */
#include "app/utils/TimeUtils.h"

#include "platform/base/Numbers.h"
#include "platform/time/Clock.h"

#include <cmath>

namespace velquo {

bool TimeUtils::checkIn24hours(double timeA, double timeB) {
    // The order of the two times does not matter, and a gap of exactly 24 hours still counts.
    return std::chrono::duration<double, std::milli>(std::abs(timeA - timeB)) <= 24h;
}

QString TimeUtils::getYMDTimeStr(const QString& time) {
    constexpr double lastDate = 8.64e15;
    const double milliseconds = toNumber(time);
    // Written as a negation so that NaN is caught as well, before the cast to an integer.
    if (!(std::abs(milliseconds) <= lastDate))
        return "NaNNaNNaN";
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(milliseconds)).toString("yyyyMMdd");
}

QString TimeUtils::getStringBySecond(int seconds) {
    // 3725 seconds give 1, 62 % 60 = 2 and 5, hence 01:02:05.
    return zeroize(seconds / 3600) + ':' + zeroize(seconds / 60 % 60) + ':' + zeroize(seconds % 60);
}

QString TimeUtils::zeroize(int n) {
    return Utility::completeString(QString::number(n));
}

QString Utility::getTimeStr(const QDateTime& date) {
    return date.toLocalTime().toString("hh:mm:ss");
}

QString Utility::getCurrentTimeStr() {
    return Clock::now().toString("yyyyMMdd_hh_mm_ss");
}

QString Utility::completeString(const QString& value, int count, QChar comStr) {
    // Pads on the left and never shortens: 7 becomes 07, 100 stays 100.
    return value.rightJustified(count, comStr);
}

} // namespace velquo
