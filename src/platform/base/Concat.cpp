/*
 * Appends UTF-8 to a QString, without a temporary one when it is ASCII.
 */
#include "platform/base/Concat.h"

#include <algorithm>

namespace velquo::detail {

void append(QString& text, const Utf8Part& part) {
    const QByteArrayView bytes{part.bytes};
    // Without the cast, a signed char of 0xC3 would be -61 and pass for ASCII.
    if (std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        text.append(QLatin1StringView{bytes});
    else
        text.append(QString::fromUtf8(bytes));
}

} // namespace velquo::detail
