#pragma once

#include <QStringList>

#include <memory>

namespace velquo {

class Bitmap;
class BitmapData;
class Movie;
class MovieClip;
class Node;
class Container;

/// Makes the named pictures and clips of the loaded asset movies. All but `getMovieClip` throw `std::out_of_range`
/// for a name that no movie defines.
class DomainClass {
public:
    /// Makes the movie's names known. A name that is known already keeps its meaning.
    static void define(std::shared_ptr<const Movie> movie);
    static void clear();

    /// The movie that defines the name, or null.
    static std::shared_ptr<const Movie> getClass(const QString& name);

    /// The one instance that every caller shares; clone it before changing it.
    static std::shared_ptr<BitmapData> getBitmapData(const QString& name);
    /// Has the pictures, and those of the clips, unpacked off the application thread, so that their first use costs
    /// no more than the next. Unknown names are left out.
    static void unpackAhead(const QStringList& names);
    /// Frees and forgets the shared instance.
    static void disposBitmapData(const QString& name);

    /// A new node over pixel data of its own.
    static std::shared_ptr<Bitmap> getBitmap(const QString& name);
    /// A new, playing clip; null for an unknown name.
    static std::shared_ptr<MovieClip> getMovieClip(const QString& name);
    static std::shared_ptr<Container> getSprite(const QString& name);
    /// A new clip or bitmap, whichever the name stands for.
    static std::shared_ptr<Node> getResource(const QString& name);
};

} // namespace velquo
