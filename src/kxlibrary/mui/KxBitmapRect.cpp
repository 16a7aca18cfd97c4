/*
 * Frees the old pixels, then gives the bitmap newly filled ones.
 */
#include "kxlibrary/mui/KxBitmapRect.h"

namespace velquo {

void KxBitmapRect::setWH(int width, int height, Rgb color, int alpha) {
    dispose();
    bitmap_->setBitmapData(std::make_shared<BitmapData>(width, height, toColor(color, alpha).rgba()));
}

} // namespace velquo
