#pragma once

#include "kxlibrary/mui/KxBitmapRect.h"

namespace velquo {

/// The pad's rectangle of pixels; a transparent one serves as a hit area.
class VqBitmapRect : public KxBitmapRect {
public:
    enum class Touches { IGNORED, TAKEN };

    static std::shared_ptr<VqBitmapRect> create(int width, int height, Container* container = nullptr,
                                                Touches touches = Touches::IGNORED, Rgb color = 0x00FFFF, int alpha = 1,
                                                double sx = 0, double sy = 0);
};

} // namespace velquo
