#pragma once

#include <QString>
#include <QUrl>

#include <initializer_list>
#include <optional>

namespace velquo {

/// The address as a URL, if it names a host and has one of the (lower-case) schemes. Every address from outside passes
/// through here before it is loaded or opened. Blanks and Chinese are encoded; existing escapes stay as they are.
std::optional<QUrl> checkedAddress(const QString& address, std::initializer_list<QStringView> schemes);

/// The address as a URL, if it is an http or https address.
std::optional<QUrl> webAddress(const QString& address);

} // namespace velquo
