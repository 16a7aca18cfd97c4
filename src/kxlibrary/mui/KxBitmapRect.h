#pragma once

#include "kxlibrary/core/KxBitmap.h"
#include "kxlibrary/mui/KxUISprite.h"

namespace velquo {

/// A solid or wholly transparent rectangle of pixels.
class KxBitmapRect : public KxUISprite {
public:
    /// Leaves the logical size as it is. The alpha is 0 or 1.
    void setWH(int width, int height, Rgb color = 0x0DB67F, int alpha = 1);
    void dispose() { bitmap_->dispose(); }

protected:
    void createChildren() override { bitmap_ = addChild(make<KxBitmap>()); }

private:
    std::shared_ptr<KxBitmap> bitmap_;
};

} // namespace velquo
