/*
 * Turns icons and text into path elements, and emoji into pixels, with installed fonts. iconPath()
 * and textPath() each choose an anchor in the glyphs and share outline(), which draws at one large
 * size and then scales and moves the result. emojiRaster() paints the font's bitmap into a cell
 * and scales that instead. All three get their font from installedFont(), and the element they
 * pass along gives an error its place.
 */
#include "Glyphs.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace velquo::art {
namespace {

/// Outlines are taken at this size and then scaled, so that nothing is rounded to pixels.
constexpr int OUTLINE_SIZE = 512;

QFont installedFont(const QString& family, int pixelSize, const Element& user) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Qt quietly substitutes another family for a missing one, so the family it settled on is
    // compared with the one asked for.
    if (QFontInfo(font).family() != family)
        user.fail(QString("the font \"%1\" is not installed").arg(family));
    return font;
}

QString pathData(const QPainterPath& path) {
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element point = path.elementAt(i);
        // Qt stores a curve as three elements, of which only the first is marked as a curve. The
        // other two get a blank, which gives one SVG command such as "C1 2 3 4 5 6" with its three
        // points.
        const char* verb = point.isMoveTo() ? "M" : point.isLineTo() ? "L" : point.isCurveTo() ? "C" : " ";
        data += QString("%1%2 %3").arg(verb).arg(point.x, 0, 'f', 3).arg(point.y, 0, 'f', 3);
    }
    return data;
}

/// `anchor`, a point of the outline, lands on `place`.
Element outline(Element element, const QString& text, const QFont& font, QPointF anchor, QPointF place, double size) {
    QPainterPath path;
    // Starting the text at -anchor puts the anchor on the origin. Scaling leaves it there, and the
    // shift, which is not scaled, then carries it to the place.
    path.addText(-anchor, font, text);
    const double scale = size / OUTLINE_SIZE;
    element.attributes["d"] = pathData(QTransform(scale, 0, 0, scale, place.x(), place.y()).map(path));
    // With the even-odd rule, overlapping contours of a glyph could leave holes.
    element.attributes["fill-rule"] = "nonzero";
    element.tag = "path";
    element.text.clear();
    return element;
}

} // namespace

Element iconPath(const Element& icon) {
    const QString name = icon.word("name");
    const QFont font = installedFont("Material Icons", OUTLINE_SIZE, icon);
    // The font turns a name that it knows into one ligature, which is one square wide.
    if (qRound(QFontMetricsF(font).horizontalAdvance(name)) != OUTLINE_SIZE)
        icon.fail(QString("the icon font has no \"%1\"").arg(name));
    // The baseline is at y = 0 and y grows downwards, so the middle of a 512 square standing on
    // the baseline is at 256, -256.
    constexpr QPointF centre{OUTLINE_SIZE / 2.0, -OUTLINE_SIZE / 2.0};
    return outline(icon, name, font, centre, icon.point("at", {}), icon.number("size", 24));
}

Element textPath(const Element& text) {
    const QFont font = installedFont("WenQuanYi Micro Hei", OUTLINE_SIZE, text);
    const double size = text.number("font-size", 12);
    const QString anchor = text.word("text-anchor", "start");
    // The part of the text's width that lies left of x: for "middle", an advance of 1024 puts the
    // anchor at 512.
    const double share = anchor == "middle" ? 0.5 : anchor == "end" ? 1 : 0;
    Element path = outline(text, text.text, font, {share * QFontMetricsF(font).horizontalAdvance(text.text), 0},
                           {text.number("x", 0), text.number("y", 0)}, size);
    // The font has one weight only.
    if (text.word("font-weight", "") == "bold") {
        // Boldness is imitated by an outline in the fill colour, 0.6 wide at size 12. insert()
        // keeps entries that exist, so a stroke set on the element itself wins.
        path.attributes.insert({{"stroke", text.word("fill", "#000")},
                                {"stroke-width", QString::number(size / 20)},
                                {"stroke-linejoin", "round"}});
    }
    return path;
}

Raster emojiRaster(const Element& emoji, double density) {
    // The font holds one picture an emoji: 136 x 128 pixels at this size.
    constexpr int STRIKE_SIZE = 128;
    constexpr int CELL = 136;
    const QFont font = installedFont("Noto Color Emoji", STRIKE_SIZE, emoji);
    // A text that does not come out as one picture has another width. Two pixels of tolerance
    // allow for rounding in the metrics.
    if (qAbs(QFontMetricsF(font).horizontalAdvance(emoji.text) - CELL) > 2)
        emoji.fail(QString("the emoji font has no \"%1\"").arg(emoji.text));
    QImage cell(CELL, CELL, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::transparent);
    QPainter painter(&cell);
    painter.setFont(font);
    painter.drawText(cell.rect(), Qt::AlignCenter, emoji.text);
    painter.end();

    const double size = emoji.number("size", 24);
    // Size 24 at density 2 gives 48 pixels, and a tiny size still gives one.
    const int pixels = qMax(1, qRound(size * density));
    return {cell.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            QRectF(emoji.point("at", {}) - QPointF(size, size) / 2, QSizeF(size, size))};
}

} // namespace velquo::art
