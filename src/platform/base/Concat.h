#pragma once

#include "platform/base/Numbers.h"

#include <QString>

#include <string_view>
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

/// Joins the texts of its arguments: `concat("user ", id, " speaks: ", true)`.
template <typename... Parts>
QString concat(const Parts&... parts) {
    QString text;
    (text.append(toText(parts)), ...);
    return text;
}

} // namespace velquo
