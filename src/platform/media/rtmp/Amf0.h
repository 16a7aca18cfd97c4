#pragma once

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

/// The value encoding of RTMP commands and FLV metadata.
namespace velquo::amf0 {

struct Property;
using Properties = std::vector<Property>;
using Value = std::variant<std::monostate, double, bool, QString, Properties>;

struct Property {
    QString name;
    Value value;
};

QByteArray encode(const std::vector<Value>& values);

/// The values up to the first that is cut short or of an unknown kind. Arrays read as properties.
std::vector<Value> decode(const QByteArray& bytes);

/// The text of an object's property; empty when there is none.
QString textOf(const Value& object, QStringView name);

} // namespace velquo::amf0
