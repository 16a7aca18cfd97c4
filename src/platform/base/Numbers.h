#pragma once

#include <QString>

#include <cstdint>
#include <limits>

namespace velquo {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// Cuts toward zero and wraps into 32 bits; NaN and infinity give 0.
std::int32_t toInt32(double value);

/// Reads a whole text as a decimal or "0x" number. A blank text gives 0, anything else that is no number NaN.
double toNumber(QStringView text);

/// The decimal integer with which a text begins, or 0.
std::int32_t leadingInteger(QStringView text);

/// The shortest decimal text of a number; a whole number has neither a fraction nor an exponent.
QString numberText(double value);

} // namespace velquo
