#pragma once

#include "Element.h"

#include <QImage>
#include <QRectF>

namespace velquo::art {

/// SVG elements to turn into pixels, with the packer's additions: <icon>, <emoji>, <text>, <shadow> and <masked>.
struct Drawing {
    std::vector<Element> shapes;
    QString definitions; ///< The <defs> in force, as XML.
    double density = 1;  ///< Pixels per unit.
};

/// Pixels, and the rectangle of the drawing that they cover.
struct Raster {
    QImage image;
    QRectF box;
};

/// Renders the given rectangle of a drawing.
QImage render(const Drawing& drawing, const QRectF& box);

/// Renders all of a drawing and no more.
Raster renderTight(const Drawing& drawing);

QByteArray encode(const QImage& image, const char* format);

} // namespace velquo::art
