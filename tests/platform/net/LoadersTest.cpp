/*
 * Tests what fetches and decodes content: web and app file loading, picture decoding, batches with
 * a bounded store, and the probe for reachability. Servers run locally, either nginx or a host
 * that hands out its bytes on request. Results come through handlers in a later turn of the event
 * loop, so a test starts the work, waits until it has ended and then looks at what was reported.
 * Only the stall test replaces real time, by freezing the clock and advancing it by hand.
 */
#include "platform/base/Concat.h"
#include "platform/device/Settings.h"
#include "platform/net/BulkLoader.h"
#include "platform/net/ReachabilityProbe.h"
#include "platform/time/Clock.h"
#include "support/Nginx.h"
#include "support/TricklingHost.h"
#include "support/Waiting.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThreadPool>

namespace velquo::test {
namespace {

using testing::ElementsAre;

class LoadersTest : public testing::Test {
protected:
    /// The content, or "failed" and the HTTP status.
    QString outcomeOf(void (UrlLoader::*start)(const QString&, UrlLoader::Handlers), const QString& address) {
        // A list, so that a second report would show, as in "plain and failed 0", instead of
        // replacing the first.
        QStringList outcomes;
        (loader.*
         start)(address,
                {.completed = [&](const QByteArray& bytes) { outcomes << bytes; },
                 .failed = [&](const LoadError& error) { outcomes << "failed " + QString::number(error.status); }});
        EXPECT_TRUE(outcomes.isEmpty());
        EXPECT_TRUE(waitUntil([&] { return !loader.isLoading(); }));
        // Leaves room for a surplus report after loading has ended.
        settle();
        return outcomes.join(" and ");
    }

    static QImage decode(const QByteArray& bytes) {
        PictureDecoder decoder;
        // Stays empty until the decoder reports, since a null picture is itself a valid report:
        // that of refused bytes.
        std::optional<QImage> result;
        decoder.decode(bytes, [&](const QImage& picture) { result = picture; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(QImage());
    }

    Nginx nginx{{.httpDirectives = "location = /moved { return 302 /a.txt; } location = /broken { return 503; }"
                                   "location = /escape { return 302 file:///etc/hostname; }"}};
    UrlLoader loader;
};

TEST_F(LoadersTest, FetchesWebAddressesOnly) {
    nginx.serve("a.txt", "plain");
    nginx.serve("第 1 页.txt", "page");
    // Status 0 stands for a failure without an HTTP error status. It covers file addresses, bare
    // paths and the redirect that leads out of the web. The page with a Chinese name must be found
    // both as written and percent-encoded.
    const std::pair<QString, QString> cases[]{
        {nginx.httpUrl("/a.txt?ver=1.5"), "plain"},
        {nginx.httpUrl("/第 1 页.txt"), "page"},
        {nginx.httpUrl("/%E7%AC%AC%201%20%E9%A1%B5.txt"), "page"},
        {nginx.httpUrl("/moved"), "plain"},
        {nginx.httpUrl("/missing"), "failed 404"},
        {nginx.httpUrl("/broken"), "failed 503"},
        {nginx.httpUrl("/escape"), "failed 0"},
        {"file://localhost" + nginx.webFolder() + "/a.txt", "failed 0"},
        {nginx.webFolder() + "/a.txt", "failed 0"},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(outcomeOf(&UrlLoader::load, address), expected) << qPrintable(address);

    nginx.stop();
    EXPECT_EQ(outcomeOf(&UrlLoader::load, nginx.httpUrl("/a.txt")), "failed 0");
    // The same loader must work again once the server is back; the failure leaves nothing behind.
    nginx.start();
    EXPECT_EQ(outcomeOf(&UrlLoader::load, nginx.httpUrl("/a.txt")), "plain");
}

TEST_F(LoadersTest, ReadsFilesInsideTheAppFolderOnly) {
    nginx.serve("app/assets/a.xml", "inside");
    // This file exists right beside the app folder, so the two paths that lead to it below fail
    // because of where it is and not because it is missing.
    nginx.serve("secret", "outside");
    Settings::current().appFolder = nginx.webFolder() + "/app";
    // The query is not part of the file's name and must be cut off.
    EXPECT_EQ(outcomeOf(&UrlLoader::loadAppFile, "assets/a.xml?ver=6.30"), "inside");
    for (const QString& path :
         QStringList{"assets/b.xml", "assets", "assets/../../secret", nginx.webFolder() + "/secret"})
        EXPECT_EQ(outcomeOf(&UrlLoader::loadAppFile, path), "failed 0") << qPrintable(path);
}

TEST_F(LoadersTest, WhatWasDroppedNeverReports) {
    const QString address = nginx.serve("a.txt", "plain");
    const auto never = [] { ADD_FAILURE(); };
    // The temporary loader is gone at the end of the statement, with its request still under way.
    UrlLoader().load(address, {.completed = never, .failed = never});
    UrlLoader().loadAppFile("missing", {.completed = never, .failed = never});
    PictureDecoder().decode(pictureFile({2, 2}, Qt::red), never);
    // This load is dropped in another way: the loader stays, but outcomeOf() starts the next load
    // on it.
    loader.load(address, {.completed = never, .failed = never});
    // Lets the workers finish first, so that a late result would be delivered while outcomeOf()
    // handles events.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(outcomeOf(&UrlLoader::load, address), "plain");

    auto dying = std::make_unique<UrlLoader>();
    // The handler destroys the loader that is calling it, so the loader must not touch itself
    // after reporting.
    dying->load(address, {.completed = [&] { dying.reset(); }});
    EXPECT_TRUE(waitUntil([&] { return !dying; }));
}

TEST_F(LoadersTest, DroppingALoadHangsUp) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    loader.load("http://127.0.0.1:" + QString::number(server.serverPort()), {});
    ASSERT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }));
    const QTcpSocket* peer = server.nextPendingConnection();
    // The request has to have arrived, otherwise the test could close before there is a transfer
    // to hang up on.
    ASSERT_TRUE(waitUntil([&] { return peer->bytesAvailable() > 0; }));

    loader.close();
    EXPECT_TRUE(waitUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(LoadersTest, ATransferBelowAKilobyteASecondForThirtySecondsHasStalled) {
    Clock::freeze();
    struct Case {
        const char* pace;
        /// Sent in each 5 s of the clock.
        qsizetype bytes;
        QString outcome;
    };
    // Over 5 s, 4,000 bytes make 800 a second, which is too slow, and 7,000 make 1,400, which is
    // enough. In 60 s the steady host sends 84,000 of its 100,000 bytes, so it cannot complete
    // before the loop ends.
    const Case cases[]{
        {"silent", 0, "failed after 30 s"},
        {"trickling", 4'000, "failed after 30 s"},
        {"slow but steady", 7'000, "completed after 60 s"},
    };
    for (const auto& [pace, bytes, expected] : cases) {
        TricklingHost host(QByteArray(100'000, 'x'));
        qsizetype received = 0;
        std::optional<QString> outcome;
        int seconds = 0;
        // The handlers read the seconds at the moment they run, which is how the outcome tells
        // when it came.
        loader.load(host.url(), {.completed = [&] { outcome = concat("completed after ", seconds, " s"); },
                                 .failed = [&] { outcome = concat("failed after ", seconds, " s"); },
                                 .progressed = [&](double fraction) { received = qRound64(fraction * 100'000); }});
        ASSERT_TRUE(waitUntil([&] { return host.requests() == 1; })) << pace;
        for (qsizetype sent = bytes; !outcome && seconds < 60; sent += bytes) {
            host.release(bytes);
            // The bytes must be counted before the clock moves, or they would fall into the next 5
            // s and a steady transfer might look stalled.
            ASSERT_TRUE(waitUntil([&] { return received == sent; })) << pace;
            // Raised before the clock advances, because the stall may be reported during the
            // advance or while settling.
            seconds += 5;
            Clock::advance(5s);
            settle();
        }
        // Still loading after 60 s: the host now releases the rest, so that the transfer can
        // complete.
        if (!outcome)
            host.open();
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); })) << pace;
        EXPECT_EQ(outcome, expected) << pace;
    }
}

TEST_F(LoadersTest, DecodesPicturesOfBoundedSize) {
    EXPECT_EQ(decode(pictureFile({3, 2}, Qt::red)).pixelColor(2, 1), Qt::red);
    EXPECT_EQ(decode(pictureFile({30, 20}, Qt::red, "jpg")).size(), QSize(30, 20));

    // One bit per pixel and all alike, so the file is small, yet it would unpack to 36 million
    // pixels. The bound must hold for the picture, not for the file.
    QImage huge(6000, 6000, QImage::Format_Mono);
    huge.fill(0);
    for (const QByteArray& refused : {QByteArray(), QByteArray("no picture"), pictureFile({64, 64}, Qt::red).first(70),
                                      pictureFile(huge), pictureFile({PictureDecoder::MAX_SIDE + 1, 1}, Qt::red),
                                      QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="5" height="5"/>)")})
        EXPECT_TRUE(decode(refused).isNull());
}

TEST_F(LoadersTest, ABatchEndsWithItsLastItemOrItsFirstFailure) {
    const QString text = nginx.serve("a.txt", "plain");
    const QString picture = nginx.serve("b.png", pictureFile({3, 2}, Qt::red));
    BulkLoader bulk;
    QStringList reports;
    const auto load = [&](const std::vector<BulkLoader::Item>& items) {
        bulk.load(items, [&] { reports << "completed"; }, [&] { reports << "failed"; });
        ASSERT_TRUE(waitUntil([&] { return !bulk.isRunning(); }));
    };

    // An item with an id is found by that id, one without by its address.
    load({{.url = text, .id = "first"}, {.url = picture, .kind = BulkLoader::Kind::PICTURE}});
    EXPECT_EQ(bulk.find("first")->bytes, "plain");
    EXPECT_EQ(bulk.find(picture)->picture.size(), QSize(3, 2));
    bulk.remove(text);
    // Loaded again without an id: the old id must not lead to the new content.
    load({{.url = text}});
    EXPECT_FALSE(bulk.find("first")) << "the id went with its content";

    bulk.removeAll();
    // The text is no picture, so the batch fails. Nothing of it is kept, not even the item that is
    // sound by itself.
    load({{.url = text, .kind = BulkLoader::Kind::PICTURE}, {.url = picture}});
    EXPECT_THAT(reports, ElementsAre("completed", "completed", "failed"));
    EXPECT_FALSE(bulk.find(text) || bulk.find(picture));
}

TEST_F(LoadersTest, ABoundedLoaderDropsThePictureFoundLongestAgo) {
    // A decoded picture of 10 x 10 takes 400 bytes; two fit. Bytes do not count.
    BulkLoader bulk{900};
    const auto load = [&](const QString& name, QSize size = {10, 10}) {
        const bool isText = name.endsWith(".txt");
        const QString url = nginx.serve(name, isText ? QByteArray(1000, 'x') : pictureFile(size, Qt::red));
        bulk.load({{.url = url, .kind = isText ? BulkLoader::Kind::BYTES : BulkLoader::Kind::PICTURE}}, [] {}, [] {});
        EXPECT_TRUE(waitUntil([&] { return !bulk.isRunning(); }));
        return url;
    };
    const QString text = load("a.txt");
    const QString first = load("a.png"), second = load("b.png");
    // Makes the second picture the one unused for longest. The third brings the total to 1,200
    // bytes, over the 900 allowed, so the second has to go.
    EXPECT_TRUE(bulk.use(first));
    const QString third = load("c.png");
    EXPECT_TRUE(bulk.find(first) && bulk.find(third));
    EXPECT_FALSE(bulk.find(second));

    // At 20 x 20 x 4 = 1,600 bytes this exceeds the bound by itself. The others are dropped, but
    // the newest picture stays, as the caller has just asked for it. The text stays too.
    const QString large = load("d.png", {20, 20});
    EXPECT_TRUE(bulk.find(large) && bulk.find(text));
    EXPECT_FALSE(bulk.find(first) || bulk.find(third));
}

TEST_F(LoadersTest, TheProbeTakesAnyAnswerForReachable) {
    ReachabilityProbe probe;
    const auto reaches = [&](const QString& address) {
        std::optional<bool> answer;
        probe.start(address, [&](bool reachable) { answer = reachable; });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        return answer.value_or(false);
    };
    EXPECT_TRUE(reaches(nginx.serve("a.txt", "plain")));
    // A 404 still proves that a server answered. Only the stopped server below counts as
    // unreachable.
    EXPECT_TRUE(reaches(nginx.httpUrl("/missing")));
    nginx.stop();
    EXPECT_FALSE(reaches(nginx.httpUrl("/a.txt")));
}

} // namespace
} // namespace velquo::test
