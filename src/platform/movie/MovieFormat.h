#pragma once

#include "platform/movie/MovieData.h"

#include <QSize>

#include <stdexcept>

namespace velquo {

/// Says why some bytes are no usable movie.
struct MovieFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whether the bytes begin as a movie file does. A file's extension says nothing about that.
bool looksLikeMovie(const QByteArray& bytes);

/// Reads a movie file from an untrusted source; every index, frame and number of the result is in range.
/// Throws MovieFormatError.
MovieData readMovie(const QByteArray& bytes);

QByteArray writeMovie(const MovieData& movie);

/// The size that a PNG file declares; invalid for anything else.
QSize declaredPngSize(const QByteArray& png);

} // namespace velquo
