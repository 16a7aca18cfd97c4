#pragma once

#include <QString>

namespace velquo {

/// A nickname as one line that is at most `maxWidth` wide, shortened with an ellipsis where need be.
[[nodiscard]] QString shortenedName(const QString& nickName, int fontSize, double maxWidth);

} // namespace velquo
