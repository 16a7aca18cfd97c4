#include "platform/movie/Movie.h"

#include "platform/movie/MovieClip.h"

namespace velquo {
namespace {

QImage unpack(const QByteArray& png) {
    QImage image = QImage::fromData(png, "PNG");
    if (!image.isNull())
        return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage blank(declaredPngSize(png), QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

} // namespace

std::shared_ptr<Movie> Movie::decode(const QByteArray& bytes) {
    return std::make_shared<Movie>(readMovie(bytes));
}

Movie::Movie(MovieData data) : data_(std::move(data)), unpacked_(data_.images.size()) {}

QImage Movie::picture(const QString& name) const {
    const auto found = data_.pictures.find(name);
    return found == data_.pictures.end() ? QImage() : image(found->second);
}

std::shared_ptr<MovieClip> Movie::createClip(const QString& name) const {
    const auto found = data_.clips.find(name);
    return found == data_.clips.end() ? nullptr : make<MovieClip>(shared_from_this(), found->second);
}

std::shared_ptr<MovieClip> Movie::createRoot() const {
    return make<MovieClip>(shared_from_this(), data_.main);
}

const QImage& Movie::image(int index) const {
    const auto slot = static_cast<std::size_t>(index);
    if (unpacked_[slot].isNull())
        unpacked_[slot] = unpack(data_.images[slot]);
    return unpacked_[slot];
}

} // namespace velquo
