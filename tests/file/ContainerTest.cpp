/*
 * Puts movies, pictures and a presentation player into a FileView and checks what they report,
 * draw and keep as thumbnails. The containers are steered with sync(), which takes a page and a
 * place within it, and time passes only through advance(). The fixture turns the view's events
 * into short words in reports, so a test can compare a whole sequence at once.
 */
#include "file/container/ImageContainer.h"
#include "file/container/KidsAnmContainer.h"
#include "file/container/PPTContainer.h"
#include "file/container/VqPPTLoader.h"
#include "file/events/DocumentViewEvents.h"
#include "file/events/FileEvents.h"
#include "file/view/FileView.h"
#include "platform/base/Concat.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieClip.h"
#include "platform/time/Frames.h"
#include "support/Movies.h"
#include "support/StageTest.h"

#include <gmock/gmock.h>

namespace velquo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The view is set to this id, and content that arrives under another one is dropped.
constexpr int FILE_ID = 12;

/// A file view on the stage, with a record of what it reports.
class ContainerTest : public StageTest {
protected:
    ContainerTest() {
        view->setData(FILE_ID);
        // A ready event is noted with its page count, as in "ready 3"; the others with page and
        // frame, as in "page 1:0".
        const auto note = [this](EventType type, const char* word) {
            view->addEventListener(type, [this, word](SwfFileEvent& event) {
                reports.push_back(event.type() == SwfFileEvent::REDY ? concat(word, " ", event.totalPageNum)
                                                                     : concat(word, " ", event.page, ":", event.frame));
            });
        };
        note(SwfFileEvent::REDY, "ready");
        note(SwfFileEvent::PAGE_CHANGE, "page");
        note(SwfFileEvent::FRAME_CHANGE, "frame");
    }

    // Replaces what the view showed before, so a test can run several movies one after the other.
    std::shared_ptr<kidsAnmContainer> show(const ColourMovie& movie) {
        auto container = make<kidsAnmContainer>(Movie::decode(movie.bytes())->createRoot(), FILE_ID);
        view->addContent(container, FILE_ID);
        return container;
    }
    void playFrames(int count) { advance(count * FRAME_PERIOD); }
    // Empties the record, so the next expectation sees only what was reported since.
    QStringList takeReports() { return std::exchange(reports, {}); }

    std::shared_ptr<FileView> view = stage->addChild(make<FileView>());
    QStringList reports;
};

TEST_F(ContainerTest, BothKindsOfMovieReportThePagesThatTheyPlayIntoAndWhereTheyStop) {
    // Both movies stop at the same picture but count differently: frame 3 from the start of its
    // scene, or frame 23 from the start of the movie where labels mark the pages.
    for (const auto& [movie, stopReport] : {std::pair{movieOfScenes(), "frame 2:3"}, {movieOfLabels(), "frame 2:23"}}) {
        const auto container = show(movie);
        EXPECT_THAT(takeReports(), ElementsAre("ready 3"));
        EXPECT_EQ(view->contentWidth(), 400);

        container->sync(1, 1, Playback::PLAY);
        EXPECT_EQ(pixel({5, 5}), PAGE_COLOURS[1]);
        // Two frames more than a page has, so playback crosses from page 1 into page 2.
        playFrames(FRAMES_PER_PAGE + 2);
        container->sync(SwfFileEvent::STOP_AND_REPORT);
        // With three pages numbered from 0, page 3 does not exist. The order must neither report
        // anything nor move the picture, and the 50 frames after it show that the movie stays
        // stopped.
        container->sync(3);
        playFrames(50);
        EXPECT_THAT(takeReports(), ElementsAre("page 1:0", "page 2:0", stopReport));
        EXPECT_EQ(pixel({5, 5}), PAGE_COLOURS[2]);
    }
}

TEST_F(ContainerTest, AFrameOfALabelledMovieCountsThroughAllItsPages) {
    // Frame 25 is counted from the start of the movie, so it shows the colour of page 2 although
    // page 0 was asked for.
    show(movieOfLabels())->sync(0, 25, Playback::STOP);
    EXPECT_EQ(pixel({5, 5}), PAGE_COLOURS[2]);
}

TEST_F(ContainerTest, AMovieOfOneSceneHasNoPages) {
    show(ColourMovie().scene(COVER_COLOUR, 5))->sync(0);
    playFrames(20);
    EXPECT_THAT(reports, ElementsAre("ready 0"));
    // After the sync and 20 frames the movie still stands on its first frame.
    EXPECT_EQ(find<MovieClip>()->currentFrame(), 1);
}

TEST_F(ContainerTest, AThumbnailComesAfterItsDelayAndIsKeptForThePage) {
    const auto container = show(movieOfScenes());
    container->sync(1, 0, Playback::STOP);
    // The thumbnail is not there after 200 ms but is after 300 ms, so its delay ends between the
    // two.
    advance(200ms);
    EXPECT_EQ(container->thumbnail(), nullptr);
    advance(100ms);
    const auto thumbnail = container->thumbnail();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->bitmapData()->pixel(200, 150), 0xFF000000 | PAGE_COLOURS[1]);

    // Leaves the page and returns to it. The same pointer afterwards shows that the picture was
    // kept and not drawn anew.
    for (const int page : {0, 1}) {
        container->sync(page, 0, Playback::STOP);
        playFrames(1);
    }
    EXPECT_EQ(container->thumbnail(), thumbnail);
}

TEST_F(ContainerTest, AReplacedContainerFallsSilentAndIsFreed) {
    // A weak pointer, so that the test itself does not keep the replaced container alive.
    std::weak_ptr<kidsAnmContainer> first = show(movieOfScenes());
    first.lock()->sync(0);
    view->addContent(make<Bitmap>(std::make_shared<BitmapData>(30, 20)), FILE_ID);
    // Drops what was reported up to the replacement; after that the old movie, which was playing,
    // must add nothing.
    takeReports();
    playFrames(50);
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(view->contentWidth(), 30);
}

TEST_F(ContainerTest, APictureContainerReportsItsSizeAndAnotherFilesContentIsDropped) {
    const auto picture = [](int width) { return make<Bitmap>(std::make_shared<BitmapData>(width, 20)); };
    view->addContent(make<ImageContainer>(picture(70), FILE_ID), FILE_ID);
    view->addContent(picture(30), FILE_ID + 1);
    EXPECT_EQ(view->contentWidth(), 70);
    EXPECT_TRUE(view->shows(FILE_ID));
}

/// A player of three slides that misses the first order it gets.
struct FakePlayer : PresentationPlayer {
    // Twice the declared 512 by 384, so a player that was left unscaled would show in bounds().
    FakePlayer() { addChild(makeBox({0, 0, 1024, 768}, 0x00FF00)); }

    bool isAvailable() const override { return available; }
    QSizeF declaredSize() const override { return {512, 384}; }
    std::vector<int> stepCounts() const override { return {3, 1, 5}; }
    int currentSlideIndex() const override { return place.first; }
    int currentStepIndex() const override { return place.second; }
    void disableKeyboard() override { hasKeyboard = false; }
    void gotoTimestamp(int slide, int step, Playback) override {
        // Counts every order but obeys only from the second one on, which forces the container to
        // notice that the player is not where it should be.
        if (++orders > 1)
            place = {slide, step};
    }

    bool available = false;
    bool hasKeyboard = true;
    int orders = 0;
    std::pair<int, int> place;
};

TEST_F(ContainerTest, APresentationPlayerIsFittedWhenAvailableAndItsFirstSyncCorrectedOnce) {
    const auto player = make<FakePlayer>();
    const auto container = make<PPTContainer>(player, FILE_ID);
    view->addContent(container, FILE_ID);
    container->sync(1, 0);
    // An order given before the player is available does not reach it.
    EXPECT_EQ(player->orders, 0);

    // The flag is set before the callback, because the container may ask isAvailable() while it
    // handles the news.
    player->available = true;
    player->onAvailable();
    EXPECT_THAT(reports, ElementsAre("ready 3"));
    EXPECT_THAT(container->totalFrames(), ElementsAre(3, 1, 5));
    EXPECT_EQ(player->bounds().size(), QSizeF(512, 384));
    EXPECT_FALSE(player->hasKeyboard);

    // Slide 2 has five steps, so step 4 is its last when counted from 0.
    container->sync(2, 4);
    player->onClockState(PresentationPlayer::ClockState::SUSPENDED);
    EXPECT_EQ(player->place, std::pair(2, 4));
    // The first suspension brings no thumbnail yet; the second one does.
    EXPECT_EQ(container->thumbnail(), nullptr);
    player->onClockState(PresentationPlayer::ClockState::SUSPENDED);
    // Two orders in all: the player missed the first, the second took it to 2, 4, and the later
    // suspension found it in place and added none.
    EXPECT_EQ(player->orders, 2);
    ASSERT_NE(container->thumbnail(), nullptr);
    // The middle of a 512 by 384 picture, with an opaque alpha in front of the green.
    EXPECT_EQ(container->thumbnail()->bitmapData()->pixel(256, 192), 0xFF00FF00);

    view->clear();
    EXPECT_FALSE(container->isReady());
}

TEST(PresentationPictures, LieBesideThePresentationWhateverItsName) {
    // The pictures lie in an image folder beside the presentation, under its name without the last
    // extension. The cases rule out shortcuts: the name also occurs in the host or folder, it has
    // a dot of its own, or a query with slash and dot follows it. The step of -1 becomes 0 in 3_0.
    const std::pair<const char*, const char*> cases[] = {
        {"http://host/42/lesson.pptx", "http://host/42/image/lesson/3_0.jpg"},
        {"http://10.0.0.1/f/1.pptx", "http://10.0.0.1/f/image/1/3_0.jpg"},
        {"http://host/lesson/lesson.v2.pptx", "http://host/lesson/image/lesson.v2/3_0.jpg"},
        {"http://host/a.pptx?from7niu=b/c.d", "http://host/image/a/3_0.jpg"},
    };
    for (const auto& [presentation, picture] : cases)
        EXPECT_EQ(VqPPTLoader::pictureUrl(presentation, 3, -1), picture);
}

} // namespace
} // namespace velquo::test
