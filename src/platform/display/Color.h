#pragma once

#include <QColor>

#include <algorithm>
#include <cstdint>

namespace velquo {

/// A colour as 0xRRGGBB; higher bits are ignored.
using Rgb = std::uint32_t;

/// A colour as 0xAARRGGBB, not premultiplied.
using Argb = std::uint32_t;

/// Brings an opacity into 0..1; not-a-number is transparent.
constexpr double clampedAlpha(double alpha) {
    return alpha > 0 ? std::min(alpha, 1.0) : 0.0;
}

inline QColor toColor(Rgb rgb, double alpha = 1) {
    QColor color = QColor::fromRgb(rgb);
    color.setAlphaF(static_cast<float>(clampedAlpha(alpha)));
    return color;
}

} // namespace velquo
