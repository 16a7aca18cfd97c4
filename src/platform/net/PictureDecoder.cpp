/*
 * Judges a picture by its header, and decodes the pixels only if format and size are acceptable,
 * so a small file that declares a huge picture costs little.
 */
#include "platform/net/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>

namespace velquo {
namespace {

bool isAcceptable(QImageReader& reader) {
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "gif")
        return false;
    // An unknown size counts as empty and is refused. At the full width of 16384, a height of 1953
    // passes with 31,997,952 pixels and 1954 does not.
    const QSize size = reader.size();
    return !size.isEmpty() && std::max(size.width(), size.height()) <= PictureDecoder::MAX_SIDE &&
           qint64{size.width()} * size.height() <= PictureDecoder::MAX_PIXELS;
}

QImage readPicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (!isAcceptable(reader))
        return {};
    QImage picture = reader.read();
    // The two formats that the painter draws without converting.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return picture;
}

} // namespace

void PictureDecoder::decode(QByteArray bytes, Callback<const QImage&> decoded) {
    work_.start([bytes = std::move(bytes)] { return readPicture(bytes); }, std::move(decoded));
}

void PictureDecoder::cancel() {
    work_.cancel();
}

} // namespace velquo
