#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace velquo {

/// A read past the end of a `ByteBuffer`, or a text too long to be written to one.
class ByteBufferError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Bytes with big-endian writes at the end and checked reads from a position.
///
/// A read that runs past the end throws `ByteBufferError` and uses up the buffer, so that no later read can take
/// the rest of a broken field for a value. A narrow integer is written from the low bits of its argument.
class ByteBuffer {
public:
    static constexpr qsizetype MAX_UTF_BYTES = 65535;

    ByteBuffer() = default;
    explicit ByteBuffer(QByteArray bytes) : bytes_(std::move(bytes)) {}

    [[nodiscard]] const QByteArray& bytes() const { return bytes_; }
    [[nodiscard]] qsizetype bytesAvailable() const { return bytes_.size() - position_; }

    ByteBuffer& writeBool(bool value);
    ByteBuffer& writeI8(int value);
    ByteBuffer& writeI16(int value);
    ByteBuffer& writeI32(int value);
    ByteBuffer& writeU32(std::uint32_t value);
    ByteBuffer& writeU64(std::uint64_t value);
    ByteBuffer& writeF32(double value);
    /// A 16-bit byte count and the text's UTF-8. Throws `ByteBufferError` above `MAX_UTF_BYTES`.
    ByteBuffer& writeUtf(const QString& text);
    ByteBuffer& writeBytes(QByteArrayView bytes);

    /// A 32-bit count, then `writeItem(*this, item)` for each item.
    template <typename List, typename WriteItem>
    ByteBuffer& writeList(const List& items, WriteItem writeItem) {
        writeI32(static_cast<int>(items.size()));
        for (const auto& item : items)
            std::invoke(writeItem, *this, item);
        return *this;
    }

    bool readBool();
    int readI8();
    int readI16();
    int readI32();
    std::uint32_t readU32();
    std::uint64_t readU64();
    double readF32();
    QString readUtf();
    QByteArray readBytes(qsizetype count);
    void skip(qsizetype count);

    /// A 32-bit count, then that many results of `readItem(*this)`. The list grows only with what has really been
    /// read, so a false count costs nothing.
    template <typename ReadItem>
    auto readList(ReadItem readItem) {
        std::vector<std::invoke_result_t<ReadItem, ByteBuffer&>> items;
        for (int left = readI32(); left > 0; --left)
            items.push_back(std::invoke(readItem, *this));
        return items;
    }

private:
    template <typename T>
    ByteBuffer& write(T value);
    template <typename T>
    T read();
    const char* take(qsizetype count);

    QByteArray bytes_;
    qsizetype position_ = 0;
};

} // namespace velquo
