#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace velquo {

/// Trims and tidies texts.
struct StringUtil {
    static constexpr QStringView WHITESPACE = u" \t\n\r";

    static QString trim(QStringView source, QStringView removeChars = WHITESPACE);
    /// Makes each run of blanks one blank and drops those at the ends; tabs and line breaks stay.
    static QString removeExtraSpaces(const QString& source);
};

/// Prepares typed chat text for sending.
struct UIHelper {
    /// A web address inside a text.
    static const QRegularExpression URL_PATTERN;

    /// The text cut into matches and what lies between them, in order and without empty pieces.
    static QStringList getSplitsByRegExp(const QString& value, const QRegularExpression& reg);
    /// The text without its trailing line breaks.
    static QString removeReturnCode(QString value);
};

} // namespace velquo
