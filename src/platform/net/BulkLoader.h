#pragma once

#include "platform/net/PictureDecoder.h"
#include "platform/net/UrlLoader.h"

#include <QHash>

#include <deque>
#include <limits>
#include <vector>

namespace velquo {

/// Loads a batch of web addresses, one after the other, and keeps what it has loaded. Pictures are kept up to a number
/// of bytes: beyond them it drops the picture that was found longest ago.
class BulkLoader : public Object {
public:
    enum class Kind { BYTES, PICTURE };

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

    /// Replaces a running batch. In a later turn, either every item is there or the first failure has ended the batch.
    void load(const std::vector<Item>& items, Callback<> completed, Callback<const LoadError&> failed);
    bool isRunning() const { return !waiting_.empty(); }

    /// Null unless an item of that address or id has been loaded and is still kept.
    const Content* find(const QString& urlOrId) const;
    void remove(const QString& url);
    /// Forgets all content, and drops a running batch without any report.
    void removeAll();

private:
    void stop();
    void loadNext();
    void onFetched(const QByteArray& bytes);
    void onDecoded(const QImage& picture);
    void keep(Content content);
    void fail(const LoadError& error);
    /// Drops the pictures that were found longest ago, but never `newest`, until the rest fit.
    void dropBeyondBound(const QString& newest);

    struct Kept {
        Content content;
        /// When it was loaded or last found, in finds and loads.
        mutable quint64 lastUse = 0;
    };

    UrlLoader loader_;
    PictureDecoder decoder_;
    std::deque<Item> waiting_;
    Callback<> completed_;
    Callback<const LoadError&> failed_;
    QHash<QString, Kept> contents_;
    QHash<QString, QString> urlsById_;
    qint64 maxBytes_;
    qint64 keptBytes_ = 0;
    mutable quint64 uses_ = 0;
};

} // namespace velquo
