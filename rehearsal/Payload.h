#pragma once

#include <QByteArray>
#include <QString>

// The stand-in shares no codec with the client, so that one misreading of a layout cannot pass on both sides.

namespace velquo::rehearsal {

/// Builds the big-endian bytes of a payload: `Payload{}.i32(5).utf("Ann").flag(true)`.
class Payload {
public:
    Payload() = default;
    Payload(QByteArray bytes) : bytes_(std::move(bytes)) {}

    /// From hexadecimal digits; blanks between them are ignored.
    static Payload hex(const char* digits) { return QByteArray::fromHex(digits); }

    Payload& flag(bool value) { return i8(value ? 1 : 0); }
    Payload& i8(qint64 value) { return integer(value, 1); }
    Payload& i16(qint64 value) { return integer(value, 2); }
    Payload& i32(qint64 value) { return integer(value, 4); }
    Payload& t64(qint64 value) { return integer(value, 8); }
    Payload& f32(double value);
    Payload& utf(const QString& text);
    Payload& add(const Payload& more);

    [[nodiscard]] const QByteArray& bytes() const { return bytes_; }

private:
    Payload& integer(qint64 value, int width);

    QByteArray bytes_;
};

/// Reads a payload field by field. Throws `std::out_of_range` at a read past its end.
class PayloadReader {
public:
    explicit PayloadReader(QByteArray bytes) : rest_(std::move(bytes)) {}

    bool flag() { return i8() != 0; }
    int i8() { return static_cast<qint8>(integer(1)); }
    int i16() { return static_cast<qint16>(integer(2)); }
    int i32() { return static_cast<qint32>(integer(4)); }
    qint64 t64() { return static_cast<qint64>(integer(8)); }
    double f32();
    QString utf();
    QByteArray take(qsizetype count);

    /// What has not been read yet.
    [[nodiscard]] const QByteArray& rest() const { return rest_; }

private:
    quint64 integer(int width);

    QByteArray rest_;
};

} // namespace velquo::rehearsal
