/*
 * Turns a URL into a decoded resource. `load` notes the request in members, then answers from the
 * cache or fetches the bytes, and `onFetched` picks the decoding by type. Movies and pictures go
 * through decoders that call back, while the other types are decoded in place. Success and failure
 * alike end in `finish`, which stores the result and calls the completion.
 */
#include "kxlibrary/managers/KxResLoader.h"

#include "kxlibrary/core/KxObjectUtils.h"
#include "kxlibrary/managers/DomainClass.h"
#include "platform/movie/Movie.h"
#include "platform/net/Address.h"

#include <QHash>
#include <QStringDecoder>

#include <utility>

namespace velquo {
namespace {

QHash<QString, KxResource> cache;

KxResource objectOrNone(const QCborValue& object) {
    // A CBOR null is neither undefined nor invalid, so it counts as loaded.
    return object.isUndefined() || object.isInvalid() ? KxResource() : KxResource(object);
}

/// Qt wants a guess at the inflated size in front of the stream, and corrects a wrong one.
QByteArray inflate(const QByteArray& stream) {
    return qUncompress(QByteArray::fromHex("00001000") + stream);
}

} // namespace

KxResource KxResLoader::getResLoaded(const QString& url) {
    // A miss in the cache yields a default `KxResource`, which is `std::monostate`.
    return url.contains('.') ? cache.value(url) : DomainClass::getBitmapData(url);
}

void KxResLoader::setResLoaded(const QString& url, KxResource content) {
    // In a QHash this replaces an earlier entry for the same URL.
    cache.emplace(url, std::move(content));
}

void KxResLoader::clearResLoaded(const QString& url) {
    // The picture is shared, so whoever still holds it finds it disposed too. `clearAll` only
    // drops the cache's references.
    if (const auto picture = resourceAs<std::shared_ptr<BitmapData>>(cache.take(url)))
        picture->dispose();
}

void KxResLoader::clearAll() {
    cache.clear();
}

void KxResLoader::load(const QString& url, KxResType type, KxHandler<const KxResource&> complete,
                       KxHandler<double> progress, Caching caching, MovieImages images) {
    // Must come before the members change, or a late result of the old request would be stored
    // under the new URL.
    tryToCloseLoad();
    url_ = url;
    type_ = type;
    caching_ = caching;
    images_ = images;
    complete_ = std::move(complete);
    if (const KxResource cached = getResLoaded(url); isLoaded(cached)) {
        finish(cached);
        return;
    }
    const UrlLoader::Handlers handlers{
        .completed = {this, &KxResLoader::onFetched}, .failed = {this, [this] { finish({}); }}, .progressed = progress};
    if (webAddress(url))
        fetcher_.load(url, handlers);
    else
        fetcher_.loadAppFile(url, handlers);
}

void KxResLoader::tryToCloseLoad() {
    // The request may be in any of these stages, so all three are stopped.
    fetcher_.close();
    movieDecoder_.cancel();
    pictureDecoder_.cancel();
    complete_ = {};
}

void KxResLoader::onFetched(const QByteArray& bytes) {
    switch (type_) {
    case KxResType::SWF: return movieDecoder_.decode(bytes, images_, {this, &KxResLoader::onMovieDecoded});
    case KxResType::BMD: return pictureDecoder_.decode(bytes, {this, &KxResLoader::onPictureDecoded});
    case KxResType::AMF: return finish(objectOrNone(KxObjectUtils::readAMF(bytes)));
    // Text and plain bytes cannot fail at this point; even an empty file counts as loaded.
    case KxResType::TXT: return finish(QString(QStringDecoder(QStringDecoder::Utf8)(bytes)));
    case KxResType::DB: return finish(objectOrNone(QCborValue::fromCbor(inflate(bytes))));
    case KxResType::BYTE: return finish(bytes);
    }
}

void KxResLoader::onMovieDecoded(const std::shared_ptr<Movie>& movie) {
    if (!movie)
        return finish({});
    // The names are defined first, so the completion can already make the movie's clips.
    DomainClass::define(movie);
    finish(movie);
}

void KxResLoader::onPictureDecoded(const QImage& image) {
    finish(image.isNull() ? KxResource() : KxResource(std::make_shared<BitmapData>(image)));
}

void KxResLoader::finish(const KxResource& content) {
    // A failure is never stored, so a retry fetches again.
    if (caching_ == Caching::On && isLoaded(content))
        setResLoaded(url_, content);
    // The member is emptied before the call, so `isLoading` is already false inside it and the
    // callback may start another `load` on this object.
    std::exchange(complete_, {}).executeWith(content);
}

} // namespace velquo
