#pragma once

namespace velquo {

/// The portal compares it with the newest version to decide whether to ask for an upgrade.
inline constexpr char CLIENT_VERSION[] = "1.1.0216.1";

} // namespace velquo
