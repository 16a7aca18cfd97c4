#include "app/content/ResModel.h"

#include "app/log/Logger.h"
#include "platform/base/Xml.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieClip.h"

namespace velquo {
namespace {

bool isPicture(const QString& type) {
    return type == ResModel::RES_BITMAP || type == ResModel::RES_OFFICE;
}

bool isMovie(const QString& type) {
    return type == ResModel::RES_MC || type == ResModel::RES_PPT || type == ResModel::RES_SPRITE;
}

} // namespace

void ResModel::initTVPSRes(const XmlElement& manifest) {
    const QString version = manifest.attribute("version");
    manifestParser_ = parserFactory->getResourceParser(toNumber(version));
    if (!manifestParser_) {
        Logger::error("resModel", "no parser for a manifest of version " + version);
        return;
    }
    const auto [urls, ids] = manifestParser_->parser(manifest);
    addLoad(urls, RES_TVPS, ids);
}

std::optional<QString> ResModel::getResType(const QString& id) const {
    return manifestParser_ ? manifestParser_->getType(id) : std::nullopt;
}

std::optional<QByteArray> ResModel::getRes(const QString& id) const {
    const auto* content = loader_.find(id);
    return content ? std::optional(content->bytes) : std::nullopt;
}

std::shared_ptr<MovieClip> ResModel::getSprite(const QString& url) {
    return std::static_pointer_cast<MovieClip>(request(url, RES_SPRITE, {}));
}

std::shared_ptr<MovieClip> ResModel::getMovieClip(const QString& url, LoadNotices notices) {
    return std::static_pointer_cast<MovieClip>(request(url, RES_MC, notices));
}

std::shared_ptr<Bitmap> ResModel::getOffice(const QString& url, LoadNotices notices) {
    return std::static_pointer_cast<Bitmap>(request(url, RES_OFFICE, notices));
}

std::shared_ptr<MovieClip> ResModel::getPPT(const QString& url, LoadNotices notices) {
    return std::static_pointer_cast<MovieClip>(request(url, RES_PPT, notices));
}

std::shared_ptr<Bitmap> ResModel::getBitmap(const QString& url, LoadNotices notices) {
    Logger::error("res", "resModel getBitmap =" + url);
    return std::static_pointer_cast<Bitmap>(request(url, RES_BITMAP, notices));
}

std::shared_ptr<const XmlElement> ResModel::getXML(const QString& url) {
    const auto bytes = getRes(url);
    if (!bytes)
        addLoad({url}, RES_XML, {});
    else if (!documents_.contains(url))
        documents_.insert(url, std::make_shared<XmlElement>(XmlElement::parse(QString::fromUtf8(*bytes))));
    return documents_.value(url);
}

void ResModel::addLoad(const QStringList& urls, const QString& resType, const QStringList& ids) {
    const auto isQueued = [this](const QString& url) {
        return std::ranges::any_of(queue_, [&](const Batch& batch) { return batch.urls.contains(url); });
    };
    if (!urls.isEmpty() && std::ranges::none_of(urls, isQueued))
        enqueue({urls, resType, ids});
}

void ResModel::reset() {
    loader_.removeAll();
    queue_.clear();
    movies_.clear();
    documents_.clear();
}

std::shared_ptr<Node> ResModel::request(const QString& url, const QString& type, const LoadNotices& notices) {
    if (auto content = createContent(url, type)) {
        if (notices.completion)
            deliver(*notices.completion, content);
        return content;
    }
    if (notices.start)
        dispatch(*notices.start);

    Batch batch{{url}, type};
    const auto queued = std::ranges::find_if(
        queue_, [&](const Batch& other) { return other.urls == batch.urls && other.type == type; });
    if (notices.completion)
        (queued == queue_.end() ? batch : *queued).requesters.push_back(notices.completion);
    if (queued == queue_.end())
        enqueue(std::move(batch));
    return nullptr;
}

std::shared_ptr<Node> ResModel::createContent(const QString& url, const QString& type) const {
    if (isPicture(type)) {
        const auto* content = loader_.find(url);
        if (!content || content->picture.isNull())
            return nullptr;
        return make<Bitmap>(std::make_shared<BitmapData>(content->picture), Smoothing::ON);
    }
    const auto movie = movies_.value(url);
    const auto clip = movie ? movie->createRoot() : nullptr;
    if (clip && type == RES_MC)
        clip->stop();
    return clip;
}

void ResModel::deliver(ILoadEvent& completion, std::shared_ptr<Node> content) {
    completion.setContent(std::move(content));
    dispatch(completion);
}

void ResModel::enqueue(Batch batch) {
    queue_.push_back(std::move(batch));
    startNext();
}

void ResModel::startNext() {
    if (queue_.empty() || loader_.isRunning())
        return;
    const Batch& head = queue_.front();
    const auto kind = isPicture(head.type) ? BulkLoader::Kind::PICTURE : BulkLoader::Kind::BYTES;
    std::vector<BulkLoader::Item> items;
    items.reserve(head.urls.size());
    for (qsizetype index = 0; index < head.urls.size(); ++index)
        items.push_back({head.urls[index], head.ids.value(index), kind});
    loader_.load(items, {this, &ResModel::onBatchLoaded}, {this, &ResModel::onBatchFailed});
    dispatch(LoadEvent{LoadEvent::START, head.urls, head.type});
}

void ResModel::onBatchLoaded() {
    const QString url = queue_.front().urls.first();
    if (isMovie(queue_.front().type)) {
        const QByteArray bytes = loader_.find(url)->bytes;
        loader_.remove(url);
        try {
            movies_.insert(url, Movie::decode(bytes));
        } catch (const MovieFormatError& error) {
            onBatchFailed({.text = concat(error.what(), ": ", url)});
            return;
        }
    }

    const Batch batch = takeHead();
    dispatch(LoadEvent{LoadEvent::COMPLETE, batch.urls, batch.type});
    for (const auto& completion : batch.requesters) {
        Logger::error("res", concat("getContent(urls,type)=", url, "]] type==", batch.type));
        // A handler may have logged out meanwhile.
        if (auto content = createContent(url, batch.type))
            deliver(*completion, std::move(content));
    }
    startNext();
}

void ResModel::onBatchFailed(const LoadError& error) {
    Logger::error("resModel", error.text);
    const Batch batch = takeHead();
    dispatch(LoadEvent{LoadEvent::ERROR, batch.urls, batch.type});
    startNext();
}

ResModel::Batch ResModel::takeHead() {
    Batch head = std::move(queue_.front());
    queue_.pop_front();
    return head;
}

} // namespace velquo
