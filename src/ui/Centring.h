#pragma once

namespace velquo {

/// Where `extent` starts when it is centred in `room`: on a whole pixel, so that texts and skins stay sharp.
[[nodiscard]] constexpr int centredIn(int room, int extent) {
    return (room - extent) / 2;
}

} // namespace velquo
