#include "platform/net/BulkLoader.h"

#include "platform/events/EventLoop.h"

namespace velquo {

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
    return found == contents_.cend() ? nullptr : &*found;
}

void BulkLoader::removeAll() {
    stop();
    contents_.clear();
    urlsById_.clear();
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
    contents_.emplace(item.url, std::move(content));
    if (!item.id.isEmpty())
        urlsById_.insert(item.id, item.url);
    if (isRunning()) {
        loadNext();
        return;
    }
    const auto completed = completed_;
    stop();
    completed();
}

void BulkLoader::fail(const LoadError& error) {
    const auto failed = failed_;
    stop();
    failed(error);
}

} // namespace velquo
