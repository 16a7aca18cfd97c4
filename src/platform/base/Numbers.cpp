#include "platform/base/Numbers.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace velquo {

std::int32_t toInt32(double value) {
    if (!std::isfinite(value))
        return 0;
    constexpr double range = 4294967296.0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, range)));
}

namespace {

/// Up to 15 digits, every integer is exact in a double.
constexpr qsizetype MOST_EXACT_DIGITS = 15;

/// A whole number of a few digits, such as a time stamp of a message, without Qt's checks for the words of infinity
/// and "not a number", which cost more than the digits when a server sends thousands of them a second.
std::optional<double> plainInteger(QStringView text) {
    const bool isNegative = text.startsWith(u'-');
    const QStringView digits = isNegative || text.startsWith(u'+') ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > MOST_EXACT_DIGITS)
        return std::nullopt;
    std::int64_t value = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        value = value * 10 + (digit.unicode() - u'0');
    }
    return isNegative ? -static_cast<double>(value) : static_cast<double>(value);
}

} // namespace

double toNumber(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    if (const auto integer = plainInteger(text))
        return *integer;
    bool ok = false;
    const double value = text.startsWith(u"0x", Qt::CaseInsensitive) ? static_cast<double>(text.toULongLong(&ok, 16))
                                                                     : text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : NOT_A_NUMBER;
}

std::int32_t leadingInteger(QStringView text) {
    text = text.trimmed();
    qsizetype end = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    return toInt32(toNumber(text.first(end)));
}

QString numberText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return QString::number(value == 0 ? 0.0 : value, 'f', QLocale::FloatingPointShortest);
}

} // namespace velquo
