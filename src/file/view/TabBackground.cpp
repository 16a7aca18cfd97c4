#include "file/view/TabBackground.h"

#include "platform/base/Numbers.h"
#include "ui/VqImage.h"

namespace velquo {

void placeTabBackground(VqImage& picture, QSizeF area) {
    const QSizeF natural = picture.bitmapData()->size();
    const QSizeF size = natural.scaled(natural.boundedTo(area), Qt::KeepAspectRatio);
    const QSizeF margin = (area - size) / 2;
    picture.setSize(size.width(), size.height());
    picture.setPosition(toInt32(margin.width()), toInt32(margin.height()));
}

} // namespace velquo
