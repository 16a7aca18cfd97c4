/*
 * Works through each lane's queue one item at a time: the front item stays queued while it is
 * fetched and, for a picture, decoded, and then moves into the store before the next one starts.
 * Both lanes share one store and one byte count, so a picture from one lane can push out those of
 * the other. A batch ends when its queue runs empty or at its first failure.
 */
#include "platform/net/BulkLoader.h"

#include "platform/events/EventLoop.h"

#include <QThreadPool>

namespace velquo {
namespace {

/// Only pictures count: bytes are small, or taken away as soon as they are decoded.
qint64 sizeOf(const BulkLoader::Content& content) {
    return content.picture.sizeInBytes();
}

/// Freeing a page of megabytes takes milliseconds, which a page turn cannot spare on the application thread.
void releaseElsewhere(QImage picture) {
    if (!picture.isNull())
        QThreadPool::globalInstance()->start([picture = std::move(picture)]() mutable { picture = QImage(); });
}

} // namespace

void BulkLoader::load(const std::vector<Item>& items, Callback<> completed, Callback<const LoadError&> failed,
                      Lane lane) {
    stop(lane);
    if (items.empty()) {
        post(std::move(completed));
        return;
    }
    Run& batch = run(lane);
    batch.waiting.assign(items.begin(), items.end());
    batch.completed = std::move(completed);
    batch.failed = std::move(failed);
    loadNext(lane);
}

void BulkLoader::stop(Lane lane) {
    Run& batch = run(lane);
    batch.fetcher.close();
    batch.decoder.cancel();
    batch.waiting.clear();
    batch.completed = {};
    batch.failed = {};
}

const BulkLoader::Content* BulkLoader::find(const QString& urlOrId) const {
    // A name that is no known id stands for itself, so one lookup serves ids and addresses alike.
    const auto found = contents_.constFind(urlsById_.value(urlOrId, urlOrId));
    return found == contents_.cend() ? nullptr : &found->content;
}

const BulkLoader::Content* BulkLoader::use(const QString& urlOrId) {
    const auto found = contents_.find(urlsById_.value(urlOrId, urlOrId));
    if (found == contents_.end())
        return nullptr;
    found->lastUse = ++uses_;
    return &found->content;
}

void BulkLoader::remove(const QString& url) {
    forget(url);
    urlsById_.removeIf([&](const auto& entry) { return entry.value() == url; });
}

void BulkLoader::removeAll() {
    stop(Lane::IN_ORDER);
    stop(Lane::AHEAD);
    contents_.clear();
    urlsById_.clear();
    keptBytes_ = 0;
}

void BulkLoader::loadNext(Lane lane) {
    run(lane).fetcher.load(run(lane).waiting.front().url,
                           {.completed = {this, [this, lane](const QByteArray& bytes) { onFetched(lane, bytes); }},
                            .failed = {this, [this, lane](const LoadError& error) { fail(lane, error); }}});
}

void BulkLoader::onFetched(Lane lane, const QByteArray& bytes) {
    if (run(lane).waiting.front().kind == Kind::PICTURE)
        run(lane).decoder.decode(bytes, {this, [this, lane](const QImage& picture) { onDecoded(lane, picture); }});
    else
        keep(lane, {.bytes = bytes});
}

void BulkLoader::onDecoded(Lane lane, const QImage& picture) {
    if (picture.isNull())
        fail(lane, {.text = "Not a picture, or too large: " + run(lane).waiting.front().url});
    else
        keep(lane, {.picture = picture});
}

void BulkLoader::keep(Lane lane, Content content) {
    Run& batch = run(lane);
    const Item item = std::move(batch.waiting.front());
    batch.waiting.pop_front();
    // Takes the old content of the same address out of the count first: a 6 MB picture that
    // replaces one of 4 MB must add 2 MB, not 6.
    forget(item.url);
    keptBytes_ += sizeOf(content);
    contents_.insert(item.url, {std::move(content), ++uses_});
    if (!item.id.isEmpty())
        urlsById_.insert(item.id, item.url);
    dropBeyondBound(item.url);
    if (isRunning(lane)) {
        loadNext(lane);
        return;
    }
    // Copied and called last, because stop() clears the callbacks, and because the callback may
    // load the next batch on this lane, which a later stop() would drop.
    const auto completed = batch.completed;
    stop(lane);
    completed();
}

void BulkLoader::forget(const QString& url) {
    const auto found = contents_.find(url);
    if (found == contents_.end())
        return;
    // Measured before the picture is moved out, since a moved-from picture has no bytes left to
    // subtract.
    keptBytes_ -= sizeOf(found->content);
    releaseElsewhere(std::move(found->content.picture));
    contents_.erase(found);
}

void BulkLoader::dropBeyondBound(const QString& newest) {
    // With a bound of 100, pictures of 40, 50 and a newest of 30 make 120; dropping the 40, if it
    // was used longest ago, leaves 80 and ends the loop. Contents without a picture are passed
    // over, as they count for nothing and dropping them would free no room.
    while (keptBytes_ > maxBytes_) {
        auto oldest = contents_.cend();
        for (auto kept = contents_.cbegin(); kept != contents_.cend(); ++kept) {
            const bool isCandidate = kept.key() != newest && !kept->content.picture.isNull();
            if (isCandidate && (oldest == contents_.cend() || kept->lastUse < oldest->lastUse))
                oldest = kept;
        }
        if (oldest == contents_.cend())
            return;
        remove(QString(oldest.key())); // A copy, since the key goes with its entry.
    }
}

void BulkLoader::fail(Lane lane, const LoadError& error) {
    const auto failed = run(lane).failed;
    stop(lane);
    failed(error);
}

} // namespace velquo
