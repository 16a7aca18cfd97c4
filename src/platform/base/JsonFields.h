#pragma once

#include <QJsonObject>

namespace velquo {

// Copy the value of a key into a field, and leave the field alone when the key is missing. Web services write numbers
// with and without quotes, so both forms convert both ways.

void readField(const QJsonObject& json, const QString& key, int& field);
void readField(const QJsonObject& json, const QString& key, double& field);
/// JSON's null gives a null text.
void readField(const QJsonObject& json, const QString& key, QString& field);
void readField(const QJsonObject& json, const QString& key, QJsonValue& field);

} // namespace velquo
