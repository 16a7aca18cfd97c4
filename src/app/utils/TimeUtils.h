#pragma once

#include <QDateTime>
#include <QString>

namespace velquo {

/// Compares and writes times that are given as milliseconds since 1970, or as a number of seconds.
struct TimeUtils {
    static bool checkIn24hours(double timeA, double timeB);
    /// The local date of a time given as text, as in 20260307.
    static QString getYMDTimeStr(const QString& time);
    /// As in 01:02:03; the hours may have more digits.
    static QString getStringBySecond(int seconds);
    static QString zeroize(int n);
};

/// Writes local times for the pad's views.
struct Utility {
    /// As in 09:05:03.
    static QString getTimeStr(const QDateTime& date);
    /// As in 20260307_09_05_03.
    static QString getCurrentTimeStr();
    static QString completeString(const QString& value, int count = 2, QChar comStr = '0');
};

} // namespace velquo
