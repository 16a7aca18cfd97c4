#pragma once

#include <QSizeF>

namespace velquo {

class VqImage;

/// Centres the picture of an empty tab in its area, shrunk when it is too large. It never grows again: a picture that
/// once had to shrink keeps that size in a larger area.
void placeTabBackground(VqImage& picture, QSizeF area);

} // namespace velquo
