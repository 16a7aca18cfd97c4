/*
 * Runs requests one after another through a single loader. A request that is not cached joins the
 * back of the queue; `next` hands the front one to the loader, whose completion comes back through
 * `onLoaded` to `finish`, which reports it or queues it again. `isLoading_` says that the chain is
 * running, so only an idle manager is started by `load`.
 */
#include "kxlibrary/managers/KxLoaderManager.h"

#include "platform/events/EventLoop.h"

namespace velquo {
namespace {

/// How far a batch has come.
struct Batch {
    std::size_t unfinished = 0;
    double totalSize = 0;
    double totalLoaded = 0;
};

} // namespace

void KxLoaderManager::load(const QString& url, KxResType type, KxLoadHandlers handlers) {
    if (const KxResource cached = getResLoaded(url); isLoaded(cached)) {
        handlers.complete.executeWith(cached);
        return;
    }
    resInfos_.push_back({url, type, std::move(handlers)});
    if (!isLoading_)
        next();
}

void KxLoaderManager::loadAssets(const std::vector<KxLoadItem>& items, KxHandler<> complete, KxHandler<double> progress,
                                 KxHandler<const QString&> error, Caching caching) {
    if (items.empty())
        complete.execute();
    // Count and total must be complete before the first `load`, since a cached item finishes
    // inside that call and could otherwise bring the count to zero early.
    const auto batch = std::make_shared<Batch>(items.size());
    for (const KxLoadItem& item : items)
        batch->totalSize += item.size;
    for (const KxLoadItem& item : items) {
        const auto onFinished = [batch, complete, size = item.size] {
            batch->totalLoaded += size;
            if (--batch->unfinished == 0)
                complete.execute();
        };
        const auto onProgress = [batch, progress, size = item.size](double fraction) {
            // With sizes 1 and 3, the first done and the second half fetched, this gives (1 + 3 *
            // 0.5) / 4 = 0.625.
            progress.executeWith((batch->totalLoaded + size * fraction) / batch->totalSize);
        };
        load(item.url, item.type, {onFinished, onProgress, error, caching});
    }
}

void KxLoaderManager::tryToCloseLoad(const QString& url) {
    // The loader keeps the URL of its last request, so the URL alone does not prove that a fetch
    // is running.
    if (!isLoading_ || resLoader_.url() != url)
        return;
    resLoader_.tryToCloseLoad();
    // The closed fetch never reaches `onLoaded`, so the queue has to be moved on here.
    next();
}

void KxLoaderManager::stopAndClearLoad() {
    resInfos_.clear();
    resLoader_.tryToCloseLoad();
    isLoading_ = false;
}

void KxLoaderManager::next() {
    // Cleared before COMPLETE goes out, so a listener that calls `load` starts the queue afresh.
    isLoading_ = !resInfos_.empty();
    if (!isLoading_) {
        dispatchEvent(Event{COMPLETE});
        return;
    }
    const ResInfo request = std::move(resInfos_.front());
    // The request leaves the queue before the fetch, because a result cached meanwhile completes
    // inside `load` and may come back here.
    resInfos_.pop_front();
    resLoader_.load(request.url, request.type, {this, &KxLoaderManager::onLoaded, request}, request.handlers.progress,
                    request.handlers.caching);
}

void KxLoaderManager::onLoaded(const ResInfo& request, const KxResource& content) {
    // A requester that throws must not stall the queue.
    guarded([&] { finish(request, content); });
    // Its callbacks may have stopped the queue, or set it going again.
    if (isLoading_ && !resLoader_.isLoading())
        next();
}

void KxLoaderManager::finish(const ResInfo& request, const KxResource& content) {
    if (!isLoaded(content)) {
        // Failures are counted per URL and a success does not reset them. With `retryNum_` 1 the
        // first failure queues the request again and the second is reported.
        if (int& failures = failRes_[request.url]; failures < retryNum_) {
            ++failures;
            resInfos_.push_back(request);
            return;
        }
        request.handlers.error.executeWith(request.url);
    }
    request.handlers.complete.executeWith(content);
}

} // namespace velquo
