#pragma once

#include <QHash>

#include <iterator>
#include <list>

namespace velquo {

/// Keeps values up to a number of bytes, and gives up the least recently used first. What a value weighs is the
/// caller's count of the memory that keeping it holds.
template <typename Key, typename Value>
class BoundedCache {
public:
    explicit BoundedCache(qsizetype maxBytes) : maxBytes_(maxBytes) {}

    /// The value of `key`, which is now the most recently used; null when there is none. It lasts until the next
    /// insertion, removal or clearing.
    [[nodiscard]] const Value* find(const Key& key) {
        const auto found = places_.constFind(key);
        if (found == places_.cend())
            return nullptr;
        entries_.splice(entries_.begin(), entries_, *found);
        return &(*found)->value;
    }

    /// Keeps `value` as the most recently used, in place of any value of the same key. A value that weighs more than
    /// the bound is not kept.
    void insert(Key key, Value value, qsizetype bytes) {
        remove(key);
        if (bytes > maxBytes_)
            return;
        const Place place = entries_.insert(entries_.begin(), {std::move(key), std::move(value), bytes});
        places_.insert(place->key, place);
        bytes_ += bytes;
        while (bytes_ > maxBytes_)
            erase(std::prev(entries_.end()));
    }

    void remove(const Key& key) {
        if (const auto found = places_.constFind(key); found != places_.cend())
            erase(*found);
    }

    void clear() {
        places_.clear();
        entries_.clear();
        bytes_ = 0;
    }

    [[nodiscard]] qsizetype bytes() const { return bytes_; }
    [[nodiscard]] qsizetype maxBytes() const { return maxBytes_; }
    [[nodiscard]] qsizetype size() const { return places_.size(); }

private:
    struct Entry {
        Key key;
        Value value;
        qsizetype bytes = 0;
    };
    using Place = typename std::list<Entry>::iterator;

    void erase(Place place) {
        bytes_ -= place->bytes;
        places_.remove(place->key);
        entries_.erase(place);
    }

    qsizetype maxBytes_;
    qsizetype bytes_ = 0;
    /// The most recently used first.
    std::list<Entry> entries_;
    QHash<Key, Place> places_;
};

} // namespace velquo
