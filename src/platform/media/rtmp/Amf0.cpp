/*
 * Turns lists of values into the marked bytes of AMF0 and back. encode() lets Writer visit the
 * values in turn, and an object recurses into its properties. decode() asks Reader for values
 * until one fails; errors travel in the status of the QDataStream, which is set anywhere in the
 * recursion and checked in next(). textOf() picks a text out of a decoded object.
 */
#include "platform/media/rtmp/Amf0.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <limits>
#include <optional>

namespace velquo::amf0 {
namespace {

// The byte that tells what follows; the numbers are the wire format. MAP, ARRAY and UNDEFINED are
// read but never written.
enum class Marker : quint8 {
    NUMBER = 0,
    BOOLEAN = 1,
    STRING = 2,
    OBJECT = 3,
    NONE = 5,
    UNDEFINED = 6,
    MAP = 8,
    OBJECT_END = 9,
    ARRAY = 10,
};

constexpr int MAX_DEPTH = 16;

/// Encodes each kind of value that it visits.
class Writer {
public:
    explicit Writer(QByteArray& bytes) : out_(&bytes, QIODevice::WriteOnly) {}

    void operator()(std::monostate) { out_ << Marker::NONE; }
    void operator()(double number) { out_ << Marker::NUMBER << number; }
    void operator()(bool flag) { out_ << Marker::BOOLEAN << flag; }

    void operator()(const QString& text) {
        out_ << Marker::STRING;
        writeText(text);
    }

    void operator()(const Properties& properties) {
        out_ << Marker::OBJECT;
        for (const auto& [name, value] : properties) {
            writeText(name);
            std::visit(*this, value);
        }
        // An empty name and the end marker close the object: 00 00 09. A property with an empty
        // name would look like the end to a reader.
        writeText({});
        out_ << Marker::OBJECT_END;
    }

private:
    void writeText(const QString& text) {
        // The length has 16 bits, so longer text is cut to 65535 bytes. They are written raw
        // because QDataStream would put a length of its own before a QByteArray.
        const QByteArray utf8 = text.toUtf8().left(std::numeric_limits<quint16>::max());
        out_ << static_cast<quint16>(utf8.size());
        out_.writeRawData(utf8.constData(), static_cast<int>(utf8.size()));
    }

    QDataStream out_;
};

/// Decodes one value after another, to a bounded depth.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : in_(bytes) {}

    std::optional<Value> next() {
        // At the end of the input the marker reads as 0, which is NUMBER, so a value comes back
        // even then; only the status shows that it is void.
        Value value = readValue(0);
        return ok() ? std::optional(std::move(value)) : std::nullopt;
    }

private:
    bool ok() const { return in_.status() == QDataStream::Ok; }

    template <typename T>
    T read() {
        T value{};
        in_ >> value;
        return value;
    }

    Value readValue(int depth) {
        if (depth < MAX_DEPTH) {
            switch (read<Marker>()) {
            case Marker::NUMBER: return read<double>();
            case Marker::BOOLEAN: return read<bool>();
            case Marker::STRING: return readText();
            case Marker::NONE:
            case Marker::UNDEFINED: return {};
            // A map is an object behind a count, which is skipped because the end marker closes
            // the map anyway.
            case Marker::MAP: read<quint32>(); [[fallthrough]];
            case Marker::OBJECT: return readProperties(depth + 1);
            case Marker::ARRAY: return readElements(depth + 1);
            case Marker::OBJECT_END: break;
            }
        }
        // Reached by an unknown marker, a stray OBJECT_END or a value inside 16 containers.
        in_.setStatus(QDataStream::ReadCorruptData);
        return {};
    }

    QString readText() {
        const auto length = read<quint16>();
        // QIODevice::read() would quietly return a shorter text, so the length is checked first.
        if (length > in_.device()->bytesAvailable())
            in_.setStatus(QDataStream::ReadPastEnd);
        return ok() ? QString::fromUtf8(in_.device()->read(length)) : QString();
    }

    Properties readProperties(int depth) {
        Properties properties;
        for (QString name = readText(); !name.isEmpty(); name = readText())
            properties.push_back({name, readValue(depth)});
        if (read<Marker>() != Marker::OBJECT_END)
            in_.setStatus(QDataStream::ReadCorruptData);
        return properties;
    }

    Properties readElements(int depth) {
        Properties elements;
        // The first failed element ends the loop, however large the count claims to be. Two
        // elements get the names "0" and "1".
        for (auto count = read<quint32>(); count > 0 && ok(); --count)
            elements.push_back({QString::number(elements.size()), readValue(depth)});
        return elements;
    }

    QDataStream in_;
};

} // namespace

QByteArray encode(const std::vector<Value>& values) {
    QByteArray bytes;
    Writer writer(bytes);
    for (const Value& value : values)
        std::visit(writer, value);
    return bytes;
}

std::vector<Value> decode(const QByteArray& bytes) {
    std::vector<Value> values;
    Reader reader(bytes);
    while (auto value = reader.next())
        values.push_back(std::move(*value));
    return values;
}

QString textOf(const Value& object, QStringView name) {
    const auto* properties = std::get_if<Properties>(&object);
    if (!properties)
        return {};
    // The first property of that name counts; if it holds no text, it reads as missing.
    const auto found = std::ranges::find(*properties, name, &Property::name);
    const auto* text = found == properties->end() ? nullptr : std::get_if<QString>(&found->value);
    return text ? *text : QString();
}

} // namespace velquo::amf0
