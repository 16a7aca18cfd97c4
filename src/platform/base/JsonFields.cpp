/*
 * Reads JSON values into typed fields, converting between numbers and texts where the two differ.
 */
#include "platform/base/JsonFields.h"

#include "platform/base/Numbers.h"

namespace velquo {

void readField(const QJsonObject& json, const QString& key, int& field) {
    // Starting from the field's value lets a missing key give it back unchanged: 7 becomes 7.0,
    // then 7 again.
    double number = field;
    readField(json, key, number);
    field = toInt32(number);
}

void readField(const QJsonObject& json, const QString& key, double& field) {
    if (const QJsonValue value = json[key]; !value.isUndefined())
        field = value.isString() ? toNumber(value.toString()) : value.toDouble();
}

void readField(const QJsonObject& json, const QString& key, QString& field) {
    if (const QJsonValue value = json[key]; !value.isUndefined())
        field = value.isDouble() ? numberText(value.toDouble()) : value.toString();
}

void readField(const QJsonObject& json, const QString& key, QJsonValue& field) {
    if (const QJsonValue value = json[key]; !value.isUndefined())
        field = value;
}

} // namespace velquo
