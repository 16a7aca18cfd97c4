/*
 * Loads files from a local nginx through the application's shared loader and checks caching,
 * retries, decoding, closing and the choice of type. Most tests serve their files first, load them
 * as a batch through loadAll() or one by one, and then compare the content, the failed addresses
 * or the requests that nginx saw. The loader outlives a single test, so the fixture shuts KxApp
 * down after each.
 */
#include "kxlibrary/core/KxApp.h"
#include "kxlibrary/core/KxObjectUtils.h"
#include "support/Nginx.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

namespace velquo {
namespace {

using testing::ElementsAre;

class KxLoaderManagerTest : public testing::Test {
protected:
    ~KxLoaderManagerTest() override { KxApp::shutDown(); }

    /// Loads a batch and waits for it; gives the addresses that failed.
    QStringList loadAll(const std::vector<KxLoadItem>& items) {
        QStringList failed;
        bool done = false;
        loader.loadAssets(items, [&] { done = true; }, {}, [&](const QString& url) { failed << url; });
        // Completion is expected even when files fail, so a batch with a missing file ends this
        // wait too.
        EXPECT_TRUE(test::waitUntil([&] { return done; }));
        return failed;
    }

    rehearsal::Nginx nginx;
    KxLoaderManager& loader = KxApp::loader();
};

TEST_F(KxLoaderManagerTest, AUrlIsFetchedOnceAndAFailingOneGetsOneRetryInAllAtTheEndOfTheQueue) {
    const QString text = nginx.serve("/a.xml", "\xEF\xBB\xBF化学");
    const QString missing = nginx.httpUrl("/missing.xml");

    EXPECT_THAT(loadAll(KxLoadItemUtil::createURLs({missing, text, text})), ElementsAre(missing));
    EXPECT_THAT(loadAll(KxLoadItemUtil::createURLs({missing})), ElementsAre(missing));
    // The byte order mark at the start of the file must not become part of the text.
    EXPECT_EQ(resourceAs<QString>(loader.getResLoaded(text)), "化学");
    // The server may note a request later than the client sees its answer.
    EXPECT_TRUE(test::waitUntil([&] { return nginx.requests().size() >= 4; }));
    // The first batch asks for the missing file, the text and the missing file again, with the
    // repeated text fetched once. The second batch adds a single request, as the one retry is
    // spent.
    EXPECT_THAT(nginx.requests(), ElementsAre("/missing.xml", "/a.xml", "/missing.xml", "/missing.xml"));

    int completedAtOnce = 0;
    loader.loadAssets(KxLoadItemUtil::createURLs({text}), [&] { ++completedAtOnce; });
    loader.loadAssets({}, [&] { ++completedAtOnce; });
    // Checked without waiting: a batch that is cached or empty completes before loadAssets()
    // returns.
    EXPECT_EQ(completedAtOnce, 2);
}

TEST_F(KxLoaderManagerTest, ObjectsDecodeAndWhatDoesNotDecodeFails) {
    const QCborValue object("value");
    const QString marked = nginx.serve("/marked.bin", KxObjectUtils::writeAMF(object));
    // qCompress puts four bytes of length before the zlib data; cutting them off leaves a plain
    // zlib stream.
    const QString packed = nginx.serve("/packed.bin", qCompress(object.toCbor()).mid(4));
    const QString junk = nginx.serve("/junk.bin", "junk");

    EXPECT_THAT(loadAll({{marked, KxResType::AMF}, {packed, KxResType::DB}}), ElementsAre());
    EXPECT_EQ(resourceAs<QCborValue>(loader.getResLoaded(marked)), object);
    EXPECT_EQ(resourceAs<QCborValue>(loader.getResLoaded(packed)), object);
    for (const KxResType type : {KxResType::SWF, KxResType::BMD, KxResType::AMF, KxResType::DB})
        EXPECT_THAT(loadAll({{junk, type}}), ElementsAre(junk));
}

TEST_F(KxLoaderManagerTest, AClosedRequestIsSilentAndTheQueueGoesOn) {
    const QString closed = nginx.serve("/closed.txt", "1");
    const QString next = nginx.serve("/next.txt", "2");
    QStringList loaded;
    const KxLoadHandlers record{[&](const KxResource& content) { loaded << resourceAs<QString>(content); }};
    loader.loadTXT(closed, record);
    loader.loadTXT(next, record);

    // This request is still waiting behind the other, and closing it has no effect: its "2"
    // arrives all the same. Only the one in front is silenced.
    loader.tryToCloseLoad(next);
    loader.tryToCloseLoad(closed);
    EXPECT_TRUE(test::waitUntil([&] { return !loaded.isEmpty(); }));
    EXPECT_THAT(loaded, ElementsAre("2"));
}

TEST(KxLoadItemUtilTest, TheExtensionBeforeTheQueryGivesTheType) {
    EXPECT_EQ(KxLoadItemUtil::getResType("assets/lan_cn.XML?ver=6.30"), KxResType::TXT);
    EXPECT_EQ(KxLoadItemUtil::getResType("assets/ui/size1.swf"), KxResType::SWF);
    // The .png in the query must not count, and the message names the address without its query.
    EXPECT_THAT(
        [] { KxLoadItemUtil::getResType("a.exe?x=1.png"); },
        testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Could not determine file type of: a.exe")));
}

} // namespace
} // namespace velquo
