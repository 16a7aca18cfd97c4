#include "platform/base/Numbers.h"

#include <QLocale>

#include <cmath>

namespace velquo {

std::int32_t toInt32(double value) {
    if (!std::isfinite(value))
        return 0;
    constexpr double range = 4294967296.0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, range)));
}

double toNumber(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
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
