#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace velquo::art {

/// The value of a formula with + - * / %, brackets, names and sin, cos (degrees), floor and abs; none when it is
/// malformed or not finite.
std::optional<double> evaluate(const QString& formula, const std::function<double(const QString&)>& valueOf);

} // namespace velquo::art
