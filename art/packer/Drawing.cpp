/*
 * Turns a drawing into pixels by lowering its elements to plain SVG and letting QSvgRenderer paint
 * that. render() and renderTight() both go through toSvg(), which checks the tags and then lowers
 * each shape. Icons and text become paths, while emoji, shadows and masks become embedded PNG
 * images. A shadow or mask renders its own children to get its pixels, so the whole process
 * recurses for nested ones.
 */
#include "Drawing.h"

#include "Glyphs.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace velquo::art {
namespace {

QImage blankImage(QSize size) {
    // At least one pixel each way, because a painter cannot work on an empty image.
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QRectF scaled(const QRectF& box, double factor) {
    return {box.topLeft() * factor, box.size() * factor};
}

// The view box maps the given box onto the whole image, and the group's id lets renderTight() ask
// for the bounds of the body. The three strings are filled in by one arg() call, so a "%1" inside
// the drawing's own text is not replaced.
QByteArray documentOf(const Drawing& drawing, const QString& body, const QRectF& box) {
    const QString viewBox = QString("%1 %2 %3 %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
    return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                   R"(viewBox="%1">%2<g id="whole-drawing">%3</g></svg>)")
        .arg(viewBox, drawing.definitions, body)
        .toUtf8();
}

QImage paint(const Drawing& drawing, const QString& body, const QRectF& box) {
    // The box is in units: 20 x 10 units at density 2 make 40 x 20 pixels.
    QImage image = blankImage((box.size() * drawing.density).toSize());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QSvgRenderer(documentOf(drawing, body, box)).render(&painter, image.rect());
    return image;
}

// The smallest rectangle around all pixels that are not fully transparent. A blank image gives one
// pixel, so that the crop and the divisions by its width still work.
QRect inkedPart(const QImage& image) {
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0 && !inked.contains(x, y))
                inked |= QRect(x, y, 1, 1);
        }
    }
    return inked.isEmpty() ? QRect(0, 0, 1, 1) : inked;
}

/// Averages each pixel's alpha with its neighbours in the row, and turns rows into columns.
QImage blurRowsAndTranspose(const QImage& alpha, int radius) {
    QImage result(alpha.size().transposed(), QImage::Format_Alpha8);
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
        const auto at = [&](int x) { return 0 <= x && x < alpha.width() ? row[x] : 0; };
        int sum = 0;
        for (int x = -radius; x < alpha.width(); ++x) {
            // The sum slides along the row: it gains the pixel entering on the right and loses the
            // one leaving on the left, with 0 beyond the edges. Starting at -radius fills the
            // window before the first result at x = 0. With radius 1, the row 0 90 0 becomes 30 30
            // 30.
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0)
                result.scanLine(x)[y] = static_cast<uchar>(sum / (2 * radius + 1));
        }
    }
    return result;
}

// Embeds the pixels at their own size and scales them back to units: 40 pixels that cover 20 units
// get scale 0.5. The width alone sets the factor for both directions.
Element imageElement(const Raster& raster) {
    Element element;
    element.tag = "image";
    element.attributes = {{"xlink:href", "data:image/png;base64," + encode(raster.image, "PNG").toBase64()},
                          {"width", QString::number(raster.image.width())},
                          {"height", QString::number(raster.image.height())},
                          {"transform", QString("translate(%1 %2) scale(%3)")
                                            .arg(raster.box.x())
                                            .arg(raster.box.y())
                                            .arg(raster.box.width() / raster.image.width())}};
    return element;
}

Raster shadowOf(const Element& shadow, const Drawing& caster) {
    constexpr int PASSES = 3; // Three box blurs come close to a Gaussian one.
    // The blur is given in units and split over the passes: blur 3 at density 2 is 6 pixels, so
    // each pass has radius 2. The margin is then 3 * 2 / 2 = 3 units, as far as the passes can
    // carry ink, so the blur is not cut off at the edge.
    const int radius = std::max(1, qRound(shadow.number("blur", 3) * caster.density / PASSES));
    const double margin = PASSES * radius / caster.density;
    const QRectF box = renderTight(caster).box.adjusted(-margin, -margin, margin, margin);
    QImage alpha = render(caster, box).convertToFormat(QImage::Format_Alpha8);
    // One pass takes two calls, one along the rows and one along the columns. The even number of
    // transpositions also leaves the image upright.
    for (int pass = 0; pass < 2 * PASSES; ++pass)
        alpha = blurRowsAndTranspose(alpha, radius);

    QColor colour(shadow.word("color", "#000"));
    colour.setAlphaF(static_cast<float>(shadow.number("opacity", 0.25)));
    QImage image = blankImage(alpha.size());
    image.fill(colour);
    QPainter painter(&image);
    // Keeps the flat colour but multiplies its alpha by the blurred one.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, alpha);
    painter.end();
    // The offset moves only the box, so it needs no repainting.
    return {image, box.translated(shadow.number("dx", 0), shadow.number("dy", 1))};
}

// The first child is the mask and the others are what it shows. The content is rendered into the
// mask's box, so the pixels of both line up, and SourceIn then keeps the content in proportion to
// the mask's alpha. The mask's colours do not matter.
Raster maskedOf(const Element& masked, Drawing content) {
    if (content.shapes.size() < 2)
        masked.fail("<masked> takes a mask and then what it shows");
    Raster raster = renderTight({{content.shapes.front()}, content.definitions, content.density});
    content.shapes.erase(content.shapes.begin());
    QPainter painter(&raster.image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(0, 0, render(content, raster.box));
    painter.end();
    return raster;
}

/// The element in the plain SVG that Qt's renderer knows.
Element lowered(Element element, const Drawing& context) {
    // Hands over the children as they were written, because rendering them checks and lowers them
    // again.
    const auto inner = [&] { return Drawing{element.children, context.definitions, context.density}; };
    if (element.tag == "icon")
        return iconPath(element);
    if (element.tag == "text")
        return textPath(element);
    if (element.tag == "masked")
        return imageElement(maskedOf(element, inner()));
    if (element.tag == "emoji") {
        element.children = {imageElement(emojiRaster(element, context.density))};
        element.tag = "g";
        element.text.clear();
    } else if (element.tag == "shadow") {
        // First in the list means painted first, so the shadow lies under its children. It is
        // rendered from the children before it joins them, so it does not cast itself.
        element.children.insert(element.children.begin(), imageElement(shadowOf(element, inner())));
        element.tag = "g";
        element.attributes.clear();
    }
    for (Element& child : element.children)
        child = lowered(std::move(child), context);
    return element;
}

// Must run on the source elements before lowering, because lowering makes image elements, a tag
// that this list refuses.
void checkTags(const std::vector<Element>& shapes) {
    static const QStringList known = wordsOf("g defs use path rect circle ellipse line polyline polygon "
                                             "linearGradient radialGradient stop icon emoji text shadow masked");
    for (const Element& shape : shapes) {
        if (!known.contains(shape.tag))
            shape.fail(QString("<%1> is neither a shape nor a template").arg(shape.tag));
        checkTags(shape.children);
    }
}

QString toSvg(const Drawing& drawing) {
    checkTags(drawing.shapes);
    QString svg;
    for (const Element& shape : drawing.shapes)
        svg += toXml(lowered(shape, drawing));
    return svg;
}

} // namespace

QImage render(const Drawing& drawing, const QRectF& box) {
    return paint(drawing, toSvg(drawing), box);
}

Raster renderTight(const Drawing& drawing) {
    const QString body = toSvg(drawing);
    // The bounds come back in units and not in pixels, so any view box will do here.
    const QRectF bounds = QSvgRenderer(documentOf(drawing, body, {0, 0, 1, 1})).boundsOnElement("whole-drawing");
    // Rounds outwards to whole pixels and adds two on each side, for ink that reaches past the
    // reported bounds. The crop below removes what stays blank.
    const QRect pixels = scaled(bounds, drawing.density).toAlignedRect().adjusted(-2, -2, 2, 2);
    const QImage image = paint(drawing, body, scaled(pixels, 1 / drawing.density));
    const QRect inked = inkedPart(image);
    // The inked part counts from the image's corner, so it is shifted back before the division: a
    // corner at -2 and ink from pixel 2 give 0 units.
    return {image.copy(inked), scaled(inked.translated(pixels.topLeft()), 1 / drawing.density)};
}

QByteArray encode(const QImage& image, const char* format) {
    constexpr int JPEG_QUALITY = 90;
    QBuffer buffer;
    // -1 asks Qt for the format's default quality; only the exact name "JPG" gets the fixed one.
    image.save(&buffer, format, qstrcmp(format, "JPG") == 0 ? JPEG_QUALITY : -1);
    return buffer.data();
}

} // namespace velquo::art
