/*
 * Appends at the end and reads from a position of its own, so writing does not disturb a reader.
 * Each read goes through take(), which alone checks the bounds and moves on. Floats travel as the
 * bits of a 32-bit value, so a double comes back rounded.
 */
#include "platform/net/ByteBuffer.h"

#include <QtEndian>

#include <array>
#include <bit>

namespace velquo {

template <typename T>
ByteBuffer& ByteBuffer::write(T value) {
    std::array<char, sizeof(T)> bytes{};
    qToBigEndian(value, bytes.data());
    bytes_.append(bytes.data(), sizeof(T));
    return *this;
}

template <typename T>
T ByteBuffer::read() {
    return qFromBigEndian<T>(take(sizeof(T)));
}

const char* ByteBuffer::take(qsizetype count) {
    // A negative count is refused as well, since it would move the position backwards.
    if (count < 0 || count > bytesAvailable()) {
        position_ = bytes_.size();
        throw ByteBufferError("the data ends too early");
    }
    const char* first = bytes_.constData() + position_;
    position_ += count;
    return first;
}

ByteBuffer& ByteBuffer::writeBool(bool value) {
    return writeI8(value ? 1 : 0);
}

ByteBuffer& ByteBuffer::writeI8(int value) {
    // The low eight bits are kept: 200 is stored as C8 and comes back from readI8() as -56.
    return write(static_cast<quint8>(value));
}

ByteBuffer& ByteBuffer::writeI16(int value) {
    return write(static_cast<quint16>(value));
}

ByteBuffer& ByteBuffer::writeI32(int value) {
    return write<qint32>(value);
}

ByteBuffer& ByteBuffer::writeU32(std::uint32_t value) {
    return write<quint32>(value);
}

ByteBuffer& ByteBuffer::writeU64(std::uint64_t value) {
    return write<quint64>(value);
}

ByteBuffer& ByteBuffer::writeF32(double value) {
    return writeU32(std::bit_cast<std::uint32_t>(static_cast<float>(value)));
}

ByteBuffer& ByteBuffer::writeUtf(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // Checked before anything is appended, so a refused text leaves the buffer as it was. The
    // limit is what the 16-bit count can hold.
    if (utf8.size() > MAX_UTF_BYTES)
        throw ByteBufferError("a text is longer than 65535 bytes");
    return write(static_cast<quint16>(utf8.size())).writeBytes(utf8);
}

ByteBuffer& ByteBuffer::writeBytes(QByteArrayView bytes) {
    bytes_.append(bytes);
    return *this;
}

bool ByteBuffer::readBool() {
    return readI8() != 0;
}

int ByteBuffer::readI8() {
    return read<qint8>();
}

int ByteBuffer::readI16() {
    return read<qint16>();
}

int ByteBuffer::readI32() {
    return read<qint32>();
}

std::uint32_t ByteBuffer::readU32() {
    return read<quint32>();
}

std::uint64_t ByteBuffer::readU64() {
    return read<quint64>();
}

double ByteBuffer::readF32() {
    return std::bit_cast<float>(readU32());
}

QString ByteBuffer::readUtf() {
    // Read as unsigned, or counts from 32768 up would turn negative and be refused by take().
    const qsizetype size = read<quint16>();
    QString text = QString::fromUtf8(take(size), size);
    // The decoder makes room for a character a byte, and a received text may be kept for the whole class.
    text.squeeze();
    return text;
}

QByteArray ByteBuffer::readBytes(qsizetype count) {
    return {take(count), count};
}

void ByteBuffer::skip(qsizetype count) {
    take(count);
}

} // namespace velquo
