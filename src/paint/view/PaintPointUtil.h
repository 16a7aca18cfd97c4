#pragma once

#include "paint/PaintVO.h"

namespace velquo {

class IFileModel;

/// Converts records for a canvas that works at twice their units: that of a presentation on a retina screen.
struct PaintPointUtil {
    static bool isDoubled(const IFileModel& files, int fileId);

    /// From the model or the wire to the canvas.
    static PaintVO input(PaintVO record);
    /// From the canvas to the model and the wire.
    static PaintVO output(PaintVO record);
};

} // namespace velquo
