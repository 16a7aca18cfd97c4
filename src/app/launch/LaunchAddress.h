#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace velquo {

/// The launch parameters of a "lumoapp://" address: its own, undecoded, and those that every such launch shares.
/// Nothing for a text that is no such address.
std::optional<QJsonObject> parseLaunchAddress(const QString& address);

/// The text with the value of every token hidden, for the log.
QString withoutToken(QString address);

} // namespace velquo
