#include "platform/net/PictureDecoder.h"

#include "platform/events/EventLoop.h"
#include "platform/events/HandedOver.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QThreadPool>

namespace velquo {
namespace {

bool isAcceptable(QImageReader& reader) {
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "gif")
        return false;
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
    decoded_ = std::make_shared<Callback<const QImage&>>(std::move(decoded));
    // The application waits for its thread pool before it goes, so the worker can always post to it.
    QThreadPool::globalInstance()->start(HandedOver(
        [bytes = std::move(bytes), requester = std::weak_ptr(decoded_), application = QCoreApplication::instance()] {
            if (requester.expired())
                return;
            auto report = [requester, picture = readPicture(bytes)] {
                if (const auto handler = requester.lock())
                    guarded([&] { std::exchange(*handler, {})(picture); });
            };
            QMetaObject::invokeMethod(application, HandedOver(std::move(report)), Qt::QueuedConnection);
        }));
}

void PictureDecoder::cancel() {
    decoded_.reset();
}

} // namespace velquo
