#pragma once

#include <QSizeF>

namespace velquo {

class VqImage;

/// Centres the picture of an empty tab in its area, shrunk if it must be, but never larger than it was drawn.
void placeTabBackground(VqImage& picture, QSizeF area);

} // namespace velquo
