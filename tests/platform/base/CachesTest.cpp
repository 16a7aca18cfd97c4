/*
 * Checks how a cache limited by the summed weights of its entries drops old values, and how Caches
 * keeps one such cache per type. The caller states each weight in insert(), so small numbers can
 * be followed through bytes() and size(). A lookup counts as a use, which makes the order of calls
 * part of each case. A new Caches is the current one until it is destroyed.
 */
#include "platform/base/Caches.h"

#include "platform/base/BoundedCache.h"

#include <gmock/gmock.h>

namespace velquo {
namespace {

using Words = BoundedCache<QString, QString>;

// A hit makes that entry the most recently used, so calling this reorders the cache.
std::vector<QString> keysOf(Words& cache, std::initializer_list<QString> keys) {
    std::vector<QString> kept;
    for (const QString& key : keys) {
        if (cache.find(key))
            kept.push_back(key);
    }
    return kept;
}

TEST(BoundedCacheTest, GivesUpTheLeastRecentlyUsedToStayWithinItsBytes) {
    Words cache{10};
    cache.insert("a", "A", 4);
    cache.insert("b", "B", 4);
    ASSERT_TRUE(cache.find("a"));
    // This would make 12 where 10 are allowed; a was just looked up, so b is the oldest and goes,
    // leaving 8.
    cache.insert("c", "C", 4);

    EXPECT_EQ(cache.bytes(), 8);
    EXPECT_EQ(cache.size(), 2);
    EXPECT_FALSE(cache.find("b"));
    ASSERT_TRUE(cache.find("a"));
    EXPECT_EQ(*cache.find("a"), "A");

    // A heavy value pushes out as many as it needs, the most recently used last.
    cache.insert("d", "D", 1);
    // 9 + 6 is 15; dropping c leaves 11, still too much, so a goes as well and 7 remain.
    cache.insert("e", "E", 6);
    EXPECT_THAT(keysOf(cache, {"a", "c", "d", "e"}), testing::ElementsAre("d", "e"));
    EXPECT_EQ(cache.bytes(), 7);
}

TEST(BoundedCacheTest, AValueOfAKnownKeyReplacesTheOldOneAndOneTooHeavyIsNotKept) {
    Words cache{10};
    cache.insert("a", "A", 6);
    cache.insert("a", "AA", 3);
    EXPECT_EQ(cache.size(), 1);
    EXPECT_EQ(cache.bytes(), 3);
    EXPECT_EQ(*cache.find("a"), "AA");

    cache.insert("b", "B", 7);
    // 11 cannot fit into 10, yet the old a has to go too, or a lookup would return an outdated
    // value.
    cache.insert("a", "AAA", 11);
    EXPECT_FALSE(cache.find("a"));
    EXPECT_EQ(*cache.find("b"), "B");
    EXPECT_EQ(cache.bytes(), 7);

    cache.clear();
    EXPECT_EQ(cache.size(), 0);
    EXPECT_EQ(cache.bytes(), 0);
    // A weight equal to the limit still fits.
    cache.insert("c", "C", 10);
    EXPECT_EQ(*cache.find("c"), "C");
}

struct Pictures : BoundedCache<int, std::shared_ptr<int>> {
    Pictures() : BoundedCache{100} {}
};

struct Widths : BoundedCache<int, double> {
    Widths() : BoundedCache{100} {}
};

TEST(CachesTest, HoldOneCacheOfEachKindAndEmptyThemAllAtOnce) {
    Caches caches;
    ASSERT_EQ(&Caches::current(), &caches);
    auto picture = std::make_shared<int>(1);
    const std::weak_ptr<int> held = picture;
    // Moving the pointer in leaves the cache as its only owner, so held expires once the entry is
    // gone.
    caches.get<Pictures>().insert(1, std::move(picture), 4);
    caches.get<Widths>().insert(1, 2.5, 8);
    EXPECT_EQ(&caches.get<Pictures>(), &Caches::current().get<Pictures>());
    EXPECT_EQ(*caches.get<Widths>().find(1), 2.5);

    caches.clear();
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(caches.get<Widths>().size(), 0);
}

TEST(CachesTest, EndWithTheirOwnerAndLeaveTheOnesBeforeThemCurrent) {
    Caches& before = Caches::current();
    std::weak_ptr<int> held;
    {
        Caches caches;
        auto picture = std::make_shared<int>(1);
        held = picture;
        caches.get<Pictures>().insert(1, std::move(picture), 4);
    }
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(&Caches::current(), &before);
    EXPECT_FALSE(before.get<Pictures>().find(1));
}

} // namespace
} // namespace velquo
