#pragma once

#include "platform/movie/MovieFormat.h"

#include <QImage>
#include <QStringList>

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

    /// Unpacks every image now rather than at its first paint. May run on any thread, before the movie is shared.
    void unpackImages();
    /// Unpacks the images of these pictures and clips on a worker thread, so that their first use finds them ready. One
    /// that is needed sooner is unpacked then, as any other.
    void unpackAhead(const QStringList& names) const;
    /// Whether the images of a picture or a clip are all unpacked by now.
    [[nodiscard]] bool isUnpacked(const QString& name) const;
    /// Whether every image is.
    [[nodiscard]] bool isUnpacked() const;

    const MovieData& data() const { return data_; }
    /// The image that a picture or layer of `data()` refers to. A damaged one is transparent.
    const QImage& image(int index) const;

private:
    /// Those of a picture or of a clip's layers.
    std::vector<int> imagesOf(const QString& name) const;

    MovieData data_;
    mutable std::vector<QImage> unpacked_;
};

} // namespace velquo
