#pragma once

#include <QByteArray>

#include <cstdint>

namespace velquo {

/// The lowest `size` bytes of the value, the most significant first.
inline QByteArray bigEndian(std::uint32_t value, int size) {
    QByteArray bytes;
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift);
    return bytes;
}

/// The number in up to four bytes, the most significant first.
inline std::uint32_t fromBigEndian(QByteArrayView bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

} // namespace velquo
