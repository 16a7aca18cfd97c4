#include "app/log/Quote.h"

#include "platform/base/Concat.h"

namespace velquo {

Quote::Quote(QStringView text) {
    qsizetype shown = std::min(text.size(), LENGTH);
    // A character outside the basic plane is shown whole or not at all.
    if (shown < text.size() && text[shown - 1].isHighSurrogate())
        --shown;
    shown_ = text.first(shown).toString();
    moreCharacters_ = text.size() - shown;
}

void Quote::leaveOut(qsizetype count, QLatin1StringView what) {
    if (count > 0)
        leftOut_.append(concat(count, " more ", what));
}

QString Quote::text() const {
    QStringList more = leftOut_;
    if (moreCharacters_ > 0)
        more.prepend(concat(moreCharacters_, " more characters"));
    return more.isEmpty() ? shown_ : concat(shown_, "…(", more.join(", "), ")");
}

} // namespace velquo
