#pragma once

#include "platform/base/Numbers.h"

#include <QString>

#include <array>
#include <charconv>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace velquo {

/// A text, number, enumerator (as its number) or Boolean ("true", "false") as text.
template <typename T>
QString toText(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_enum_v<T>)
        return QString::number(+static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_floating_point_v<T>)
        return numberText(value);
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char>)
        return QString::number(+value);
    else if constexpr (std::is_constructible_v<QString, const T&>)
        return QString(value);
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return QString::fromUtf8(QByteArrayView(std::string_view(value)));
    else
        return value.toString();
}

namespace detail {

/// UTF-8 as it is written in the source, appended without a text of its own when it is ASCII.
struct Utf8Part {
    std::string_view bytes;
};

/// The digits of an integer, written in place.
struct DigitsPart {
    std::array<char, 24> digits{};
    std::size_t length = 0;
};

template <typename Integer>
DigitsPart digitsOf(Integer value) {
    DigitsPart part;
    char* const start = part.digits.data();
    part.length = static_cast<std::size_t>(std::to_chars(start, start + part.digits.size(), value).ptr - start);
    return part;
}

/// What concat appends for a part: a view of it where it is text already, else its text.
template <typename T>
auto partOf(const T& value) {
    if constexpr (std::is_same_v<T, QString>)
        return QStringView{value};
    else if constexpr (std::is_same_v<T, bool>)
        return Utf8Part{value ? "true" : "false"};
    else if constexpr (std::is_enum_v<T>)
        return digitsOf(+static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char>)
        return digitsOf(+value);
    else if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_extent_t<T>, char>)
        return Utf8Part{std::string_view{value}};
    else
        return toText(value);
}

inline qsizetype sizeOf(QStringView part) {
    return part.size();
}
/// At least the number of UTF-16 units.
inline qsizetype sizeOf(const Utf8Part& part) {
    return static_cast<qsizetype>(part.bytes.size());
}
inline qsizetype sizeOf(const DigitsPart& part) {
    return static_cast<qsizetype>(part.length);
}
inline qsizetype sizeOf(const QString& part) {
    return part.size();
}

void append(QString& text, const Utf8Part& part);
inline void append(QString& text, const DigitsPart& part) {
    text.append(QLatin1StringView{part.digits.data(), static_cast<qsizetype>(part.length)});
}
inline void append(QString& text, QStringView part) {
    text.append(part);
}

} // namespace detail

/// Joins the texts of its arguments: `concat("user ", id, " speaks: ", true)`. Built at its full size at once, and
/// without a text of its own for each literal, number or text: log lines are joined with it.
template <typename... Parts>
QString concat(const Parts&... parts) {
    const std::tuple pieces{detail::partOf(parts)...};
    return std::apply(
        [](const auto&... each) {
            QString text;
            text.reserve((qsizetype{0} + ... + detail::sizeOf(each)));
            (detail::append(text, each), ...);
            return text;
        },
        pieces);
}

} // namespace velquo
