/*
 * Decodes a movie as background work and turns a format error into a null movie, so that the
 * callback learns of the failure.
 */
#include "platform/movie/MovieDecoder.h"

#include "platform/movie/Movie.h"

namespace velquo {
namespace {

std::shared_ptr<Movie> readMovieOrNone(const QByteArray& bytes, MovieImages images) {
    try {
        std::shared_ptr<Movie> movie = Movie::decode(bytes);
        // The movie is still unshared here, which filling its slots without a lock requires.
        if (images == MovieImages::Unpacked)
            movie->unpackImages();
        return movie;
    } catch (const MovieFormatError&) {
        return nullptr;
    }
}

} // namespace

void MovieDecoder::decode(QByteArray bytes, MovieImages images, Callback<const std::shared_ptr<Movie>&> decoded) {
    work_.start([bytes = std::move(bytes), images] { return readMovieOrNone(bytes, images); }, std::move(decoded));
}

void MovieDecoder::cancel() {
    work_.cancel();
}

} // namespace velquo
