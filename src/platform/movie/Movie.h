#pragma once

#include "platform/movie/MovieFormat.h"

#include <QImage>

#include <memory>

namespace velquo {

class MovieClip;

/// A decoded movie file: named pictures, named clips and a main timeline. It never changes and is shared; each user
/// makes a MovieClip of its own from it. Images are unpacked when they are first needed.
class Movie : public std::enable_shared_from_this<Movie> {
public:
    /// Throws MovieFormatError. May run on any thread.
    static std::shared_ptr<Movie> decode(const QByteArray& bytes);

    explicit Movie(MovieData data);

    bool hasPicture(const QString& name) const { return data_.pictures.contains(name); }
    bool hasClip(const QString& name) const { return data_.clips.contains(name); }

    /// A null image when there is no such picture.
    QImage picture(const QString& name) const;
    /// A new, playing instance of a named clip; null when there is no such clip.
    std::shared_ptr<MovieClip> createClip(const QString& name) const;
    /// A new, playing instance of the main timeline.
    std::shared_ptr<MovieClip> createRoot() const;

    const MovieData& data() const { return data_; }
    /// The image that a picture or layer of `data()` refers to. A damaged one is transparent.
    const QImage& image(int index) const;

private:
    MovieData data_;
    mutable std::vector<QImage> unpacked_;
};

} // namespace velquo
