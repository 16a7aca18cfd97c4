#pragma once

#include "platform/net/PictureDecoder.h"
#include "platform/net/UrlLoader.h"

#include <QHash>

#include <array>
#include <deque>
#include <limits>
#include <vector>

namespace velquo {

/// Loads batches of web addresses, the items of a batch one after the other, and keeps what they have brought. Beside
/// the batch that runs in order, a second one can run ahead of its turn, so that what is wanted at once need not wait
/// behind a slow transfer. Pictures are kept up to a number of bytes: beyond them it drops the picture that was used
/// longest ago.
class BulkLoader : public Object {
public:
    enum class Kind { BYTES, PICTURE };
    /// Each lane runs one batch at a time.
    enum class Lane { IN_ORDER, AHEAD };

    static constexpr qint64 UNBOUNDED = std::numeric_limits<qint64>::max();

    /// The picture that was loaded last is always kept, however large.
    explicit BulkLoader(qint64 maxBytes = UNBOUNDED) : maxBytes_(maxBytes) {}

    struct Item {
        QString url;
        /// A second name for the content; may be empty.
        QString id{};
        Kind kind = Kind::BYTES;
    };

    /// One of the two is filled, by the item's kind.
    struct Content {
        QByteArray bytes{};
        QImage picture{};
    };

    /// Replaces the batch that runs on the lane. In a later turn, either every item is there or the first failure has
    /// ended the batch.
    void load(const std::vector<Item>& items, Callback<> completed, Callback<const LoadError&> failed,
              Lane lane = Lane::IN_ORDER);
    bool isRunning(Lane lane = Lane::IN_ORDER) const { return !runs_[index(lane)].waiting.empty(); }
    /// Drops the batch of the lane without any report. What it has loaded so far stays.
    void stop(Lane lane);

    /// Null unless an item of that address or id has been loaded and is still kept.
    const Content* find(const QString& urlOrId) const;
    /// The same, and the content counts as used now, so that it is kept longer.
    const Content* use(const QString& urlOrId);
    /// Forgets the content of an address, and the ids that named it.
    void remove(const QString& url);
    /// Forgets all content, and drops the running batches without any report.
    void removeAll();

private:
    /// A batch under way: the items that are still to come, and whom to tell.
    struct Run {
        UrlLoader fetcher;
        PictureDecoder decoder;
        std::deque<Item> waiting;
        Callback<> completed;
        Callback<const LoadError&> failed;
    };

    struct Kept {
        Content content;
        /// When it was loaded or last used, in uses and loads.
        quint64 lastUse = 0;
    };

    static std::size_t index(Lane lane) { return lane == Lane::IN_ORDER ? 0 : 1; }
    Run& run(Lane lane) { return runs_[index(lane)]; }

    void loadNext(Lane lane);
    void onFetched(Lane lane, const QByteArray& bytes);
    void onDecoded(Lane lane, const QImage& picture);
    void keep(Lane lane, Content content);
    void fail(Lane lane, const LoadError& error);
    /// Frees the content of an address; its ids stay.
    void forget(const QString& url);
    /// Drops the pictures that were used longest ago, but never `newest`, until the rest fit.
    void dropBeyondBound(const QString& newest);

    std::array<Run, 2> runs_;
    QHash<QString, Kept> contents_;
    QHash<QString, QString> urlsById_;
    qint64 maxBytes_;
    qint64 keptBytes_ = 0;
    quint64 uses_ = 0;
};

} // namespace velquo
