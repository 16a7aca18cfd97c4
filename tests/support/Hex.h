#pragma once

#include <QByteArray>

namespace velquo::test {

/// The bytes that hexadecimal digits spell; blanks between them do not count.
inline QByteArray hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

} // namespace velquo::test
