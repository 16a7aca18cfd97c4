#include "file/view/TabBackground.h"

#include "ui/VqImage.h"

namespace velquo {

void placeTabBackground(VqImage& picture, QSizeF area) {
    // An empty area has no shape to fit, and a picture shrunk to nothing could never be seen again.
    if (area.isEmpty())
        return;
    QSizeF size = picture.shownSize();
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area, Qt::KeepAspectRatio);
    picture.setSize(size.width(), size.height());
    picture.setPosition(area.width() / 2 - size.width() / 2, area.height() / 2 - size.height() / 2);
}

} // namespace velquo
