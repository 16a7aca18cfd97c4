#pragma once

#include "kxlibrary/core/KxHandler.h"
#include "platform/movie/MovieDecoder.h"
#include "platform/net/PictureDecoder.h"
#include "platform/net/UrlLoader.h"

#include <QCborValue>

#include <variant>

namespace velquo {

class BitmapData;
class Movie;

/// How an asset is decoded.
enum class KxResType {
    SWF,  ///< A movie, whose names become known to `DomainClass`.
    BMD,  ///< A picture.
    AMF,  ///< A serialised object behind a marker byte.
    TXT,  ///< A text in UTF-8.
    DB,   ///< A serialised object as one zlib stream.
    BYTE, ///< Bytes as they are.
};

/// A loaded asset, or `std::monostate` for none.
using KxResource =
    std::variant<std::monostate, std::shared_ptr<Movie>, std::shared_ptr<BitmapData>, QCborValue, QString, QByteArray>;

inline bool isLoaded(const KxResource& resource) {
    return !std::holds_alternative<std::monostate>(resource);
}

/// The resource as one kind: empty or null when it is none or of another kind.
template <typename Kind>
Kind resourceAs(const KxResource& resource) {
    const Kind* content = std::get_if<Kind>(&resource);
    return content ? *content : Kind();
}

/// Whether a result is stored in the cache.
enum class Caching : bool { Off, On };

/// Fetches and decodes one asset at a time, and holds the process-wide cache of results by URL.
class KxResLoader : public Object {
public:
    /// A URL without a dot is the name of a picture in the loaded movies; an unknown one throws.
    static KxResource getResLoaded(const QString& url);
    static void setResLoaded(const QString& url, KxResource content);
    /// Also frees the pixels of a picture.
    static void clearResLoaded(const QString& url);
    static void clearAll();

    /// Closes a running fetch, whose completion is then never called. A cached URL completes at once. `images` tells
    /// when a movie unpacks its pictures.
    void load(const QString& url, KxResType type, KxHandler<const KxResource&> complete, KxHandler<double> progress,
              Caching caching = Caching::On, MovieImages images = MovieImages::WhenPainted);
    void tryToCloseLoad();

    bool isLoading() const { return bool(complete_); }
    /// Of the current or the last request.
    const QString& url() const { return url_; }

private:
    void onFetched(const QByteArray& bytes);
    void onMovieDecoded(const std::shared_ptr<Movie>& movie);
    void onPictureDecoded(const QImage& image);
    void finish(const KxResource& content);

    QString url_;
    KxResType type_ = KxResType::BYTE;
    Caching caching_ = Caching::On;
    MovieImages images_ = MovieImages::WhenPainted;
    KxHandler<const KxResource&> complete_;
    UrlLoader fetcher_;
    MovieDecoder movieDecoder_;
    PictureDecoder pictureDecoder_;
};

} // namespace velquo
