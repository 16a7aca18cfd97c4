#pragma once

#include "platform/events/OffThread.h"

#include <QByteArray>

#include <memory>

namespace velquo {

class Movie;

/// When a decoded movie unpacks its images.
enum class MovieImages : bool {
    WhenPainted, ///< Each at its first paint, so that a large skin package holds only the pixels that it shows.
    Unpacked,    ///< All of them before the movie is handed over, so that its first paints cost no more than the rest.
};

/// Decodes one movie at a time, off the application thread.
class MovieDecoder {
public:
    /// Cancels a running decode and starts another. `decoded` runs in a later turn, with null when the bytes are no
    /// movie.
    void decode(QByteArray bytes, MovieImages images, Callback<const std::shared_ptr<Movie>&> decoded);
    /// Drops the running decode without any report, as destroying the decoder does.
    void cancel();

private:
    OffThreadWork<std::shared_ptr<Movie>> work_;
};

} // namespace velquo
