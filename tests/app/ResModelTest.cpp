/*
 * Tests the loading of pictures, movies and XML documents over HTTP, and how the loader shares and
 * orders its work. Each request may carry two notices, one raised when loading starts and one that
 * brings the content, while failures come as LoadEvent::ERROR. The fixture records all three
 * kinds, and the tests wait on those records because loads finish later. A local nginx serves the
 * files, and TricklingHost holds transfers back until it is opened.
 */
#include "app/content/ResModel.h"

#include "platform/base/Xml.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFormat.h"
#include "support/ClientTest.h"
#include "support/Nginx.h"
#include "support/TricklingHost.h"

namespace velquo::test {
namespace {

using testing::ElementsAre;

struct ContentEvent : ILoadEvent {
    static constexpr EventType STARTED{"test.started"};
    static constexpr EventType ARRIVED{"test.arrived"};

    using ILoadEvent::ILoadEvent;
    // The loader puts the result into the event through this call, and the recorded copy then
    // keeps the node alive.
    void setContent(std::shared_ptr<Node> loaded) override { content = std::move(loaded); }

    std::shared_ptr<Node> content;
};

class ResModelTest : public ClientTest {
protected:
    void SetUp() override {
        boot();
        started = &record(ContentEvent::STARTED);
        arrived = &record<ContentEvent>(ContentEvent::ARRIVED);
        failed = &record<LoadEvent>(LoadEvent::ERROR);
    }

    IResModel& loader() const { return model<IResModel>(); }
    // Builds new events for each request, since the loader writes the content into the event it
    // was given.
    static LoadNotices notices() {
        return {std::make_shared<Event>(ContentEvent::STARTED), std::make_shared<ContentEvent>(ContentEvent::ARRIVED)};
    }
    bool waitForContent(std::size_t count) const {
        return waitUntil([&] { return arrived->size() >= count; });
    }

    // Must be declared before page, whose initializer already serves a file from it.
    Nginx nginx;
    QString page = nginx.serve("page.png", pictureFile({40, 30}, Qt::red));
    // The three records belong to the base fixture. The pointers are null until SetUp has run.
    std::deque<Event>* started = nullptr;
    std::deque<ContentEvent>* arrived = nullptr;
    std::deque<LoadEvent>* failed = nullptr;
};

TEST_F(ResModelTest, OneFetchServesEveryRequesterAndLaterOnesAtOnce) {
    // Nothing is loaded yet, so the result is null. Without notices this request adds nothing to
    // the started count, which is why two are expected below.
    EXPECT_FALSE(loader().getBitmap(page));
    loader().getBitmap(page, notices());
    loader().getBitmap(page, notices());
    EXPECT_EQ(started->size(), 2U);
    ASSERT_TRUE(waitForContent(2));
    // One requester throws its pixels away. The picture handed out next must still be 40 wide.
    std::static_pointer_cast<Bitmap>(arrived->front().content)->bitmapData()->dispose();

    const auto picture = loader().getOffice(page, notices());
    // A loaded picture arrives within the call: no further start is raised and the third arrival
    // is already there.
    EXPECT_EQ(started->size(), 2U);
    EXPECT_EQ(arrived->at(2).content, picture);
    EXPECT_EQ(picture->width(), 40);
    EXPECT_TRUE(waitUntil([&] { return !nginx.requests().isEmpty(); }));
    EXPECT_THAT(nginx.requests(), ElementsAre("/page.png"));
}

TEST_F(ResModelTest, TheNewestRequestNeverWaitsAndOlderOnesKeepTheirTurn) {
    TricklingHost first(pictureFile({10, 10}, Qt::red)), second(pictureFile({20, 20}, Qt::red));
    loader().getBitmap(first.url(), notices());
    loader().getBitmap(second.url(), notices());
    // Both hosts must have been asked before the next request, so that it finds two transfers
    // under way.
    ASSERT_TRUE(waitUntil([&] { return first.requests() == 1 && second.requests() == 1; }));
    loader().getBitmap(page, notices());
    ASSERT_TRUE(waitForContent(1));

    second.open();
    first.open();
    ASSERT_TRUE(waitForContent(3));
    QList<int> widths;
    for (const ContentEvent& arrival : *arrived)
        widths << arrival.content->width();
    // The page overtakes the two that wait. Then 10 comes before 20 although the second host was
    // opened first, because the older requests keep their order.
    EXPECT_THAT(widths, ElementsAre(40, 10, 20));
    // The first request to this host was given up in favour of the page, so the host is asked
    // again.
    EXPECT_EQ(second.requests(), 2) << "the newer request dropped its transfer";
}

TEST_F(ResModelTest, EachRequesterGetsAStoppedMovieOfItsOwn) {
    const QString movie = nginx.serve("lesson.swf", writeMovie({}));
    loader().getMovieClip(movie, notices());
    ASSERT_TRUE(waitForContent(1));

    // The movie is loaded by now, so the call returns a clip directly. It must be a new one, as a
    // shared clip would move for both requesters.
    const auto clip = loader().getMovieClip(movie);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_NE(clip, arrived->front().content);
}

TEST_F(ResModelTest, AFailedFetchOrDecodeIsReportedAndTheQueueGoesOn) {
    // A missing file, a file that is no picture, and a local address that is refused although the
    // file exists.
    const QStringList broken{nginx.httpUrl("/missing.png"), nginx.serve("text.png", "no picture"),
                             "file://" + nginx.webFolder() + "/page.png"};
    for (const QString& address : broken)
        loader().getBitmap(address, notices());
    // The same address is asked for as a movie, which fails, and as a picture, which works. That
    // makes 3 + 1 = 4 failures and one arrival.
    loader().getMovieClip(page, notices());
    loader().getBitmap(page, notices());
    ASSERT_TRUE(waitForContent(1));
    ASSERT_TRUE(waitUntil([&] { return std::ssize(*failed) == broken.size() + 1; }));

    QStringList reported;
    for (const LoadEvent& failure : *failed)
        reported += failure.resUrls;
    // Failures are reported in the order of the requests.
    EXPECT_EQ(reported, broken + QStringList{page});
    EXPECT_EQ(arrived->size(), 1U);
}

TEST_F(ResModelTest, ResetDropsWhatIsPendingAndWhatWasLoaded) {
    loader().getBitmap(page, notices());
    loader().getBitmap(nginx.httpUrl("/missing.png"), notices());
    loader().reset();
    loader().getBitmap(nginx.serve("other.png", pictureFile({7, 7}, Qt::blue)), notices());
    ASSERT_TRUE(waitForContent(1));
    // The first arrival is the picture asked for after the reset, so nothing came from the two
    // requests before it, not even the failure.
    EXPECT_EQ(arrived->front().content->width(), 7);
    EXPECT_TRUE(failed->empty());

    loader().reset();
    EXPECT_FALSE(loader().getBitmap(nginx.httpUrl("/other.png")));
}

TEST_F(ResModelTest, ADocumentIsParsedOnce) {
    const QString address = nginx.serve("a.xml", "<course/>");
    EXPECT_FALSE(loader().getXML(address));
    // Asking repeatedly is harmless: the answer is null until the document has come, then the
    // parsed tree.
    ASSERT_TRUE(waitUntil([&] { return loader().getXML(address) != nullptr; }));
    EXPECT_EQ(loader().getXML(address)->name, "course");
    // Compares pointers, so both calls must give the same tree.
    EXPECT_EQ(loader().getXML(address), loader().getXML(address));
}

} // namespace
} // namespace velquo::test
