/*
 * Looks up pictures and clips by name across the loaded movies. `define` appends movies and
 * `getClass` returns the first in that order that has the name, so an earlier definition hides a
 * later one. `getBitmapData` shares one cached copy per name, while `getBitmap` makes its own data
 * each time. An unknown name gives null from `getClass` and `getMovieClip`, but an exception from
 * the calls that have to return something.
 */
#include "kxlibrary/managers/DomainClass.h"

#include "platform/display/Bitmap.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieClip.h"

#include <QHash>

#include <algorithm>
#include <stdexcept>

namespace velquo {
namespace {

std::vector<std::shared_ptr<const Movie>> movies;
QHash<QString, std::shared_ptr<BitmapData>> bitmapDadaDict;

std::out_of_range undefined(const QString& name) {
    return std::out_of_range("No loaded movie defines " + name.toStdString());
}

std::shared_ptr<BitmapData> newBitmapData(const QString& name) {
    const auto movie = DomainClass::getClass(name);
    // Only the first movie with the name is asked: if it has a clip of that name but no picture,
    // this throws.
    if (!movie || !movie->hasPicture(name))
        throw undefined(name);
    return std::make_shared<BitmapData>(movie->picture(name));
}

} // namespace

void DomainClass::define(std::shared_ptr<const Movie> movie) {
    // One that adds no name could never be found, and a movie that is loaded again and again would pile up here.
    const auto isNew = [](const auto& entry) { return !getClass(entry.first); };
    // One new name is enough to keep the whole movie; names it shares with earlier movies are
    // still served by those.
    if (std::ranges::any_of(movie->data().pictures, isNew) || std::ranges::any_of(movie->data().clips, isNew))
        movies.push_back(std::move(movie));
}

void DomainClass::clear() {
    movies.clear();
    bitmapDadaDict.clear();
}

std::shared_ptr<const Movie> DomainClass::getClass(const QString& name) {
    const auto found = std::ranges::find_if(
        movies, [&](const auto& movie) { return movie->hasPicture(name) || movie->hasClip(name); });
    return found == movies.end() ? nullptr : *found;
}

std::shared_ptr<BitmapData> DomainClass::getBitmapData(const QString& name) {
    // The data is made before the insertion, so a name that throws leaves no empty entry behind.
    if (!bitmapDadaDict.contains(name))
        bitmapDadaDict.insert(name, newBitmapData(name));
    return bitmapDadaDict.value(name);
}

void DomainClass::unpackAhead(const QStringList& names) {
    for (const auto& movie : movies) {
        QStringList itsNames;
        // A movie is given just the names that `getClass` would serve from it, not those hidden by
        // an earlier movie.
        for (const QString& name : names)
            if (getClass(name) == movie)
                itsNames.append(name);
        movie->unpackAhead(itsNames);
    }
}

void DomainClass::disposBitmapData(const QString& name) {
    // The entry leaves the cache first, so the next `getBitmapData` makes new data; whoever still
    // holds the old pointer is left with disposed data.
    if (const auto data = bitmapDadaDict.take(name))
        data->dispose();
}

std::shared_ptr<Bitmap> DomainClass::getBitmap(const QString& name) {
    return make<Bitmap>(newBitmapData(name));
}

std::shared_ptr<MovieClip> DomainClass::getMovieClip(const QString& name) {
    const auto movie = getClass(name);
    return movie ? movie->createClip(name) : nullptr;
}

std::shared_ptr<Container> DomainClass::getSprite(const QString& name) {
    if (auto clip = getMovieClip(name))
        return clip;
    throw undefined(name);
}

std::shared_ptr<Node> DomainClass::getResource(const QString& name) {
    // A name that yields no clip is tried as a picture, which throws if there is none.
    if (auto clip = getMovieClip(name))
        return clip;
    return getBitmap(name);
}

} // namespace velquo
