#pragma once

#include "kxlibrary/core/KxLeaf.h"
#include "platform/display/Bitmap.h"

namespace velquo {

/// A destroyable bitmap. Destroying it leaves the pixel data, which others may share, alone.
class KxBitmap : public KxLeaf<Bitmap>, public KxIDisposable {
public:
    using KxLeaf::KxLeaf;

    void dispose() override {
        if (bitmapData())
            bitmapData()->dispose();
    }
};

} // namespace velquo
