/*
 * Changes filter lists, makes one-pixel rectangles and text fields, and packs values as a marker
 * byte followed by CBOR.
 */
#include "kxlibrary/core/KxObjectUtils.h"

#include "platform/text/TextField.h"

namespace velquo {
namespace {

constexpr char OBJECT_MARKER = 0x11;

} // namespace

void KxObjectUtils::addFilter(Node& target, const Filter& filter) {
    // Works on a copy, which `setFilters` then puts in place as a whole.
    std::vector<Filter> filters = target.filters();
    filters.push_back(filter);
    target.setFilters(std::move(filters));
}

void KxObjectUtils::gray(Node& target, bool isGray) {
    // Repeated calls with true stack up filters; a single call with false takes them all off.
    if (isGray)
        addFilter(target, ColorMatrixFilter::grey());
    else
        clearFilter<ColorMatrixFilter>(target);
}

std::shared_ptr<Bitmap> KxObjectUtils::createBitmap(double width, double height, Rgb color, double alpha) {
    // The pixel is opaque, 0x666666 becoming 0xFF666666; transparency comes from the node's alpha.
    auto bitmap = make<Bitmap>(std::make_shared<BitmapData>(1, 1, 0xFF000000 | color));
    // One pixel scaled by 200 is 200 wide, so setting another scale later replaces the size.
    bitmap->setScaleX(width);
    bitmap->setScaleY(height);
    bitmap->setAlpha(alpha);
    return bitmap;
}

QByteArray KxObjectUtils::writeAMF(const QCborValue& object) {
    return OBJECT_MARKER + object.toCbor();
}

QCborValue KxObjectUtils::readAMF(const QByteArray& bytes) {
    QCborParserError error;
    // Skips the marker unread; it is checked below, and empty input fails that check.
    const QCborValue object = QCborValue::fromCbor(bytes.mid(1), &error);
    return bytes.startsWith(OBJECT_MARKER) && error.error == QCborError::NoError ? object : QCborValue();
}

std::shared_ptr<TextField> KxObjectUtils::getTextField(const TextFormat& format, const QString& text) {
    auto field = make<TextField>();
    field->setAutoSize(TextAutoSize::LEFT);
    field->setDefaultTextFormat(format);
    field->setText(text);
    return field;
}

} // namespace velquo
