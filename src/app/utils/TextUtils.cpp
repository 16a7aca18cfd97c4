/*
 * Trims, squeezes and splits strings; the functions keep no state, and the URL pattern is a
 * constant.
 */
#include "app/utils/TextUtils.h"

namespace velquo {

QString StringUtil::trim(QStringView source, QStringView removeChars) {
    while (!source.isEmpty() && removeChars.contains(source.front()))
        source = source.sliced(1);
    while (!source.isEmpty() && removeChars.contains(source.back()))
        source.chop(1);
    return source.toString();
}

QString StringUtil::removeExtraSpaces(const QString& source) {
    return source.split(' ', Qt::SkipEmptyParts).join(' ');
}

// Matches either a scheme with its slashes or a bare www prefix. Both need a dot inside the name
// that follows, so a scheme with a single-word host is not matched.
const QRegularExpression UIHelper::URL_PATTERN(R"((?i:https?|ftp|mms)://(?:[\w-]+\.)+[\w:-]+(?:/[\w.?/%+#&=*-]*)?)"
                                               R"(|[wW]{3}\.(?:[\w-]+\.)+[\w:-]+(?:/[\w.?/%+#&=*@-]*)?)");

QStringList UIHelper::getSplitsByRegExp(const QString& value, const QRegularExpression& reg) {
    QStringList pieces;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : reg.globalMatch(value)) {
        // Cutting "ab1cd" at digits gives "ab" and "1" here, and "cd" after the loop.
        pieces << value.sliced(done, match.capturedStart() - done) << match.captured();
        done = match.capturedEnd();
    }
    pieces << value.sliced(done);
    // Matches that touch each other or an end of the text leave empty pieces, dropped here.
    pieces.removeAll(QString());
    return pieces;
}

QString UIHelper::removeReturnCode(QString value) {
    while (value.endsWith('\n') || value.endsWith('\r'))
        value.chop(1);
    return value;
}

} // namespace velquo
