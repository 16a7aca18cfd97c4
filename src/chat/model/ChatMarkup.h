#pragma once

#include "service/constants/ChatConstants.h"

#include <QString>

namespace velquo {

/// The markup in which a typed message travels: web addresses become links, and all else stays literal text.
/// Other clients search it for attributes as plain text, so its quotes and digits are part of the protocol.
[[nodiscard]] QString chatMarkup(const QString& typed, ChatContentType type, int linkFontSize);

} // namespace velquo
