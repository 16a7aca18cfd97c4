#pragma once

#include <QString>
#include <QStringList>

namespace velquo {

/// What somebody else sent, as a log line quotes it: its first `LENGTH` characters and how much more there was. A
/// peer's text can be as long as a message allows, and a drawing can hold as many objects as fit in one: a writer of
/// many items writes only those that surely fill the quote, and counts the others.
class Quote {
public:
    static constexpr qsizetype LENGTH = 500;

    explicit Quote(QStringView text);

    /// Counts what a writer has left out whole, as in (3, "objects").
    void leaveOut(qsizetype count, QLatin1StringView what);

    [[nodiscard]] QString text() const;

private:
    QString shown_;
    qsizetype moreCharacters_ = 0;
    QStringList leftOut_;
};

} // namespace velquo
