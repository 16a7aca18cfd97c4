#pragma once

#include "kxlibrary/managers/KxLoadItemUtil.h"
#include "platform/events/EventDispatcher.h"

#include <QHash>

#include <deque>

namespace velquo {

/// What a request wants to hear. `complete` follows a final failure too, after `error` and with no content.
struct KxLoadHandlers {
    KxHandler<const KxResource&> complete;
    KxHandler<double> progress;
    KxHandler<const QString&> error;
    Caching caching = Caching::On;
};

/// The asset loader: fetches one URL at a time, answers from the cache at once, and gives each URL one retry at the
/// end of the queue.
class KxLoaderManager : public EventDispatcher {
public:
    /// The queue has run empty.
    static constexpr EventType COMPLETE{"complete"};

    void load(const QString& url, KxResType type, KxLoadHandlers handlers = {});
    void loadSWF(const QString& url, const KxLoadHandlers& handlers = {}) { load(url, KxResType::SWF, handlers); }
    void loadBMD(const QString& url, const KxLoadHandlers& handlers = {}) { load(url, KxResType::BMD, handlers); }
    void loadAMF(const QString& url, const KxLoadHandlers& handlers = {}) { load(url, KxResType::AMF, handlers); }
    void loadTXT(const QString& url, const KxLoadHandlers& handlers = {}) { load(url, KxResType::TXT, handlers); }
    void loadDB(const QString& url, const KxLoadHandlers& handlers = {}) { load(url, KxResType::DB, handlers); }
    void loadBYTE(const QString& url, const KxLoadHandlers& handlers = {}) { load(url, KxResType::BYTE, handlers); }

    /// Calls `complete` once, when every item has loaded or failed: at once if there is nothing to fetch.
    void loadAssets(const std::vector<KxLoadItem>& items, KxHandler<> complete = {}, KxHandler<double> progress = {},
                    KxHandler<const QString&> error = {}, Caching caching = Caching::On);

    KxResource getResLoaded(const QString& url) const { return KxResLoader::getResLoaded(url); }
    void clearResLoaded(const QString& url) { KxResLoader::clearResLoaded(url); }

    /// Drops the running fetch, without any callback, if it is for this URL.
    void tryToCloseLoad(const QString& url);
    /// Drops every request, without any callback.
    void stopAndClearLoad();

    int retryNum() const { return retryNum_; }
    void setRetryNum(int retryNum) { retryNum_ = retryNum; }

private:
    struct ResInfo {
        QString url;
        KxResType type;
        KxLoadHandlers handlers;
    };

    void next();
    void onLoaded(const ResInfo& request, const KxResource& content);
    void finish(const ResInfo& request, const KxResource& content);

    bool isLoading_ = false;
    int retryNum_ = 1;
    std::deque<ResInfo> resInfos_;
    QHash<QString, int> failRes_;
    KxResLoader resLoader_;
};

} // namespace velquo
