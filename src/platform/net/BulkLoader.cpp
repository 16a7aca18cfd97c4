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

void BulkLoader::load(const std::vector<Item>& items, Callback<> completed, Callback<const LoadError&> failed) {
    stop();
    if (items.empty()) {
        post(std::move(completed));
        return;
    }
    waiting_.assign(items.begin(), items.end());
    completed_ = std::move(completed);
    failed_ = std::move(failed);
    loadNext();
}

const BulkLoader::Content* BulkLoader::find(const QString& urlOrId) const {
    const auto found = contents_.constFind(urlsById_.value(urlOrId, urlOrId));
    if (found == contents_.cend())
        return nullptr;
    found->lastUse = ++uses_;
    return &found->content;
}

void BulkLoader::remove(const QString& url) {
    const auto found = contents_.find(url);
    if (found == contents_.end())
        return;
    keptBytes_ -= sizeOf(found->content);
    releaseElsewhere(std::move(found->content.picture));
    contents_.erase(found);
}

void BulkLoader::removeAll() {
    stop();
    contents_.clear();
    urlsById_.clear();
    keptBytes_ = 0;
}

void BulkLoader::stop() {
    loader_.close();
    decoder_.cancel();
    waiting_.clear();
    completed_ = {};
    failed_ = {};
}

void BulkLoader::loadNext() {
    loader_.load(waiting_.front().url,
                 {.completed = {this, &BulkLoader::onFetched}, .failed = {this, &BulkLoader::fail}});
}

void BulkLoader::onFetched(const QByteArray& bytes) {
    if (waiting_.front().kind == Kind::PICTURE)
        decoder_.decode(bytes, {this, &BulkLoader::onDecoded});
    else
        keep({.bytes = bytes});
}

void BulkLoader::onDecoded(const QImage& picture) {
    if (picture.isNull())
        fail({.text = "Not a picture, or too large: " + waiting_.front().url});
    else
        keep({.picture = picture});
}

void BulkLoader::keep(Content content) {
    const Item item = std::move(waiting_.front());
    waiting_.pop_front();
    remove(item.url);
    keptBytes_ += sizeOf(content);
    contents_.insert(item.url, {std::move(content), ++uses_});
    if (!item.id.isEmpty())
        urlsById_.insert(item.id, item.url);
    dropBeyondBound(item.url);
    if (isRunning()) {
        loadNext();
        return;
    }
    const auto completed = completed_;
    stop();
    completed();
}

void BulkLoader::dropBeyondBound(const QString& newest) {
    while (keptBytes_ > maxBytes_) {
        auto oldest = contents_.cend();
        for (auto kept = contents_.cbegin(); kept != contents_.cend(); ++kept) {
            const bool isCandidate = kept.key() != newest && !kept->content.picture.isNull();
            if (isCandidate && (oldest == contents_.cend() || kept->lastUse < oldest->lastUse))
                oldest = kept;
        }
        if (oldest == contents_.cend())
            return;
        remove(oldest.key());
    }
}

void BulkLoader::fail(const LoadError& error) {
    const auto failed = failed_;
    stop();
    failed(error);
}

} // namespace velquo
