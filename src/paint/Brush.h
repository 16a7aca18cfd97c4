#pragma once

#include "paint/PaintVO.h"

namespace velquo {

/// What the finger does on a canvas: it draws objects of one type, selects them, or leaves them alone.
using Brush = PaintToolType;

inline constexpr Brush SELECT_BRUSH{-1};
inline constexpr Brush NO_BRUSH{-2};

/// A page has at most one pointer and one spotlight, whoever placed them.
inline constexpr int BATON_ID = -1;
inline constexpr int SPOTLIGHT_ID = -2;

/// What is known of each brush.
struct PaintToolUtil {
    /// The style with which a brush starts.
    static constexpr PaintStyleVO createBrush(Brush type) {
        switch (type) {
        case Brush::TEXT: return {.thickness = 12, .color = 0xFFA500};
        case Brush::RECTANGE:
        case Brush::CIRCLE: return {.thickness = 4, .color = 0x8B00FF, .alpha = 0.5};
        case Brush::ARROW: return {.thickness = 4, .color = 0xFF0000};
        default: return {.thickness = 4, .color = 0xFFA500};
        }
    }
};

} // namespace velquo
