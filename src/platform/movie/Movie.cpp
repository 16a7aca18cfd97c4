/*
 * Looks up a movie's pictures and clips by name and unpacks its PNG files on demand. Each packed
 * image has a slot in unpacked_, where a null image means not unpacked yet. The slots have no
 * lock, so the job of unpackAhead() works on its own copies and leaves filling them to the
 * function that it returns.
 */
#include "platform/movie/Movie.h"

#include "platform/events/OffThread.h"
#include "platform/movie/MovieClip.h"

#include <algorithm>
#include <map>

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
    // The clip refers to a timeline inside this movie, so it is given a share in the movie too.
    return found == data_.clips.end() ? nullptr : make<MovieClip>(shared_from_this(), found->second);
}

std::shared_ptr<MovieClip> Movie::createRoot() const {
    return make<MovieClip>(shared_from_this(), data_.main);
}

void Movie::unpackImages() {
    for (int index = 0; index < std::ssize(unpacked_); ++index)
        image(index);
}

// One name may be both a picture and a clip. An unknown name has no images and therefore counts as
// unpacked.
std::vector<int> Movie::imagesOf(const QString& name) const {
    std::vector<int> images;
    if (const auto picture = data_.pictures.find(name); picture != data_.pictures.end())
        images.push_back(picture->second);
    if (const auto clip = data_.clips.find(name); clip != data_.clips.end())
        for (const MovieLayer& layer : clip->second.layers)
            images.push_back(layer.image);
    return images;
}

void Movie::unpackAhead(const QStringList& names) const {
    // Keyed by slot, so that an image which several layers or names use is unpacked once.
    std::map<std::size_t, QByteArray> packed;
    for (const QString& name : names)
        for (const int index : imagesOf(name))
            if (const auto slot = static_cast<std::size_t>(index); unpacked_[slot].isNull())
                packed.emplace(slot, data_.images[slot]);
    if (packed.empty())
        return;
    runOffThread([movie = shared_from_this(), packed = std::move(packed)] {
        std::vector<std::pair<std::size_t, QImage>> images;
        for (const auto& [slot, png] : packed)
            images.emplace_back(slot, unpack(png));
        return std::function<void()>{[movie, images = std::move(images)] {
            // A slot that image() has filled in the meantime is kept, as references to it may be
            // in use.
            for (const auto& [slot, image] : images)
                if (movie->unpacked_[slot].isNull())
                    movie->unpacked_[slot] = image;
        }};
    });
}

bool Movie::isUnpacked(const QString& name) const {
    return std::ranges::none_of(imagesOf(name), [&](int index) { return unpacked_[std::size_t(index)].isNull(); });
}

bool Movie::isUnpacked() const {
    return std::ranges::none_of(unpacked_, &QImage::isNull);
}

// The reference stays good as long as the movie, since unpacked_ never changes its size.
const QImage& Movie::image(int index) const {
    const auto slot = static_cast<std::size_t>(index);
    if (unpacked_[slot].isNull())
        unpacked_[slot] = unpack(data_.images[slot]);
    return unpacked_[slot];
}

} // namespace velquo
