/*
 * Answers requests from content already loaded, and otherwise queues a batch and fetches it
 * through one loader with two lanes. One lane works through the queue in order, while the other
 * carries a recent request past it. A batch stays in the queue while it loads, marked with its
 * lane, and leaves when that lane reports success or failure; only then are its requesters served
 * and the next waiting batch considered. Pictures and raw bytes stay in the loader, but decoded
 * movies and parsed documents have tables of their own, so a reset must clear them all together.
 */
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
    // The parser outlives this call because getResType asks it for types. An unknown version
    // leaves it null, so the types of the previous manifest are gone as well.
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

// A movie's address gives nothing here once its batch has finished, because onBatchLoaded takes
// the bytes out of the loader.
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

// A first call only queues the address and returns null, with no completion event, so the caller
// has to ask again. Once the bytes are there they are parsed a single time, and later calls share
// that document.
std::shared_ptr<const XmlElement> ResModel::getXML(const QString& url) {
    const auto bytes = getRes(url);
    if (!bytes)
        addLoad({url}, RES_XML, {});
    else if (!documents_.contains(url))
        documents_.insert(url, std::make_shared<XmlElement>(XmlElement::parse(QString::fromUtf8(*bytes))));
    return documents_.value(url);
}

// The test covers waiting and loading batches alike and rejects the batch as a whole: with a
// queued, adding {a, b} queues neither, not even b.
void ResModel::addLoad(const QStringList& urls, const QString& resType, const QStringList& ids) {
    const auto isQueued = [this](const QString& url) {
        return std::ranges::any_of(queue_, [&](const Batch& batch) { return batch.urls.contains(url); });
    };
    if (!urls.isEmpty() && std::ranges::none_of(urls, isQueued))
        enqueue({urls, resType, ids});
}

// The manifest parser is left in place, so getResType still answers after a reset.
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
    // Raised before the queue is searched, since a handler that requests content or resets would
    // invalidate an iterator into the deque.
    if (notices.start)
        dispatch(*notices.start);

    // A repeated request for the same single address and type joins the queued batch, so one load
    // serves all its requesters. The same address under another type, or within a larger batch,
    // does not match and gets a batch of its own.
    auto queued = std::ranges::find_if(
        queue_, [&](const Batch& batch) { return batch.urls == QStringList{url} && batch.type == type; });
    if (queued == queue_.end())
        queued = queue_.insert(queue_.end(), Batch{{url}, type});
    if (notices.completion)
        queued->requesters.push_back(notices.completion);
    hurry(*queued);
    return nullptr;
}

std::shared_ptr<Node> ResModel::createContent(const QString& url, const QString& type) {
    if (isPicture(type)) {
        const auto* content = loader_.use(url);
        if (!content || content->picture.isNull())
            return nullptr;
        return make<Bitmap>(std::make_shared<BitmapData>(content->picture), Smoothing::ON);
    }
    const auto movie = movies_.value(url);
    const auto clip = movie ? movie->createRoot() : nullptr;
    // Only RES_MC promises a stopped clip; the other movie types get the root as createRoot made
    // it.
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

// A batch that is already loading is left alone, and an idle in-order lane is used first. For
// example, while A loads in order, a request for B starts B ahead; a request for C then stops B,
// clears its lane so that it counts as waiting, and starts C.
void ResModel::hurry(Batch& newest) {
    if (newest.lane)
        return;
    if (!loader_.isRunning(Lane::IN_ORDER)) {
        start(newest, Lane::IN_ORDER);
        return;
    }
    // The batch that was ahead goes back to its place in the queue, and loads again when its turn comes.
    if (const auto ahead = batchOn(Lane::AHEAD); ahead != queue_.end()) {
        loader_.stop(Lane::AHEAD);
        ahead->lane.reset();
    }
    start(newest, Lane::AHEAD);
}

void ResModel::startNext() {
    if (loader_.isRunning(Lane::IN_ORDER))
        return;
    // Batches on the other lane also sit in the queue, so those with a lane are skipped to avoid
    // loading them twice.
    const auto waiting = std::ranges::find_if(queue_, [](const Batch& batch) { return !batch.lane; });
    if (waiting != queue_.end())
        start(*waiting, Lane::IN_ORDER);
}

void ResModel::start(Batch& batch, Lane lane) {
    batch.lane = lane;
    const auto kind = isPicture(batch.type) ? BulkLoader::Kind::PICTURE : BulkLoader::Kind::BYTES;
    std::vector<BulkLoader::Item> items;
    items.reserve(batch.urls.size());
    // An index beyond the ids gives a null text, which lets batches without ids pass through here.
    for (qsizetype index = 0; index < batch.urls.size(); ++index)
        items.push_back({batch.urls[index], batch.ids.value(index), kind});
    // The callbacks carry just the lane, and batchOn finds the batch by it afterwards. No two
    // queued batches may therefore hold the same lane.
    loader_.load(items, {this, [this, lane] { onBatchLoaded(lane); }},
                 {this, [this, lane](const LoadError& error) { onBatchFailed(lane, error); }}, lane);
    dispatch(LoadEvent{LoadEvent::START, batch.urls, batch.type});
}

void ResModel::onBatchLoaded(Lane lane) {
    const auto loaded = batchOn(lane);
    const QString url = loaded->urls.first();
    if (isMovie(loaded->type)) {
        // Only the decoded movie is kept. The bytes are held in a variable of their own because
        // remove ends the entry that find points to.
        const QByteArray bytes = loader_.find(url)->bytes;
        loader_.remove(url);
        try {
            movies_.insert(url, Movie::decode(bytes));
        } catch (const MovieFormatError& error) {
            // The batch must still be in the queue at this point, as onBatchFailed takes it out
            // itself.
            onBatchFailed(lane, {.text = concat(error.what(), ": ", url)});
            return;
        }
    }

    // Taken out before any event is raised, so that a handler may reset or queue the same address
    // again without touching the batch being served.
    const Batch batch = take(lane);
    dispatch(LoadEvent{LoadEvent::COMPLETE, batch.urls, batch.type});
    for (const auto& completion : batch.requesters) {
        Logger::error("res", concat("getContent(urls,type)=", url, "]] type==", batch.type));
        // A handler may have logged out meanwhile.
        if (auto content = createContent(url, batch.type))
            deliver(*completion, std::move(content));
    }
    startNext();
}

void ResModel::onBatchFailed(Lane lane, const LoadError& error) {
    Logger::error("resModel", error.text);
    const Batch batch = take(lane);
    dispatch(LoadEvent{LoadEvent::ERROR, batch.urls, batch.type});
    startNext();
}

// Waiting batches have an empty lane and never match; the end iterator means that nothing loads on
// this lane.
std::deque<ResModel::Batch>::iterator ResModel::batchOn(Lane lane) {
    return std::ranges::find(queue_, std::optional(lane), &Batch::lane);
}

// The lane must hold a batch, since the iterator is used unchecked. The contents are moved out
// before erase destroys the element.
ResModel::Batch ResModel::take(Lane lane) {
    const auto found = batchOn(lane);
    Batch batch = std::move(*found);
    queue_.erase(found);
    batch.lane.reset();
    return batch;
}

} // namespace velquo
