/*
 * Turns values into big-endian bytes and back. The writer appends to one growing array and returns
 * itself for chaining, while the reader removes what it has read from the front, so fields must be
 * read in the order in which they were written.
 */
#include "rehearsal/Payload.h"

#include <bit>
#include <stdexcept>

namespace velquo::rehearsal {

Payload& Payload::integer(qint64 value, int width) {
    // The highest byte goes first: 258 at width 2 gives 01 02. Bits above the width are dropped.
    for (int byte = width - 1; byte >= 0; --byte)
        bytes_.append(static_cast<char>(value >> (8 * byte)));
    return *this;
}

Payload& Payload::f32(double value) {
    return i32(std::bit_cast<quint32>(static_cast<float>(value)));
}

Payload& Payload::utf(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The length counts UTF-8 bytes, not characters: "Ann" gives 00 03 41 6E 6E.
    return i16(utf8.size()).add(utf8);
}

Payload& Payload::add(const Payload& more) {
    bytes_.append(more.bytes_);
    return *this;
}

QByteArray PayloadReader::take(qsizetype count) {
    // Checked before anything is removed, so a failed read leaves the rest as it was.
    if (count > rest_.size())
        throw std::out_of_range("the payload ends too early");
    QByteArray taken = rest_.first(count);
    rest_.remove(0, count);
    return taken;
}

quint64 PayloadReader::integer(int width) {
    quint64 value = 0;
    for (const char byte : take(width))
        value = value << 8 | static_cast<quint8>(byte);
    return value;
}

double PayloadReader::f32() {
    return std::bit_cast<float>(i32());
}

QString PayloadReader::utf() {
    return QString::fromUtf8(take(static_cast<qsizetype>(integer(2))));
}

} // namespace velquo::rehearsal
