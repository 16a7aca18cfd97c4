/*
 * Runs the client's document tab against a simulated classroom and a web server, and tells by
 * pixel colour what the tab shows. Each page and each presentation step has a picture in its own
 * colour, so the right colour proves that the right content arrived. Tests change the classroom's
 * files and the web content first, then enter, then let the teacher act or tap the player's
 * buttons, and wait for the load to end. They cover following the teacher, browsing locally
 * without telling the room, and zooming and panning.
 */
#include "file/container/KidsAnmContainer.h"
#include "file/events/DocumentViewEvents.h"
#include "file/events/FileEvents.h"
#include "file/model/IFileModel.h"
#include "file/view/DocumentContainerView.h"
#include "file/view/FilePlayer.h"
#include "file/view/FileView.h"
#include "file/view/VqScaleSprite.h"
#include "file/view/VqScaleToolBarView.h"
#include "paint/view/PaintView.h"
#include "platform/base/Concat.h"
#include "platform/movie/MovieClip.h"
#include "platform/time/Frames.h"
#include "support/ClassroomTest.h"
#include "support/LogCapture.h"
#include "support/Movies.h"
#include "support/TricklingHost.h"
#include "ui/VqButton.h"
#include "ui/VqImage.h"
#include "view/centre/CenterView.h"

#include <gmock/gmock.h>

namespace velquo::test {
namespace {

using testing::IsEmpty;

constexpr int PAGES = 12;
constexpr int DECK = 13;
constexpr int SCENES = 14;
constexpr int LABELS = 15;
constexpr MessageId DOCUMENT_STATE{4, 3};
constexpr MessageId TAB{7, 9};
constexpr QSize PAGE_SIZE{1200, 900};

// Page 0 gives 0x100080 and page 4 gives 0x500080.
constexpr Rgb pageColour(int page) {
    return 0x100000 * (page + 1) + 0x80;
}

// Page 0 at step 2 gives 0x1020 and page 1 at step 0 gives 0x2000. These stay far below the page
// colours, so a presentation's picture cannot pass for a page of the other document.
constexpr Rgb stepColour(int page, int step) {
    return 0x1000 * (page + 1) + 0x10 * step;
}

/// A class with a document of five page pictures, a presentation and both kinds of movie. The pictures are PNG
/// whatever their names say, so that their colours are exact.
class DocumentTabTest : public ClassroomTest {
protected:
    DocumentTabTest() {
        // The client puts the page number in place of the last name in the path: page 3 of
        // doc/abc/file.jpg is fetched as doc/abc/3.jpg.
        classroom.files[PAGES] = {.id = PAGES, .path = "doc/abc/file.jpg", .pageCount = 5};
        for (int page = 0; page < 5; ++page)
            serve(concat("doc/abc/", page, ".jpg"), pictureFile(PAGE_SIZE, pageColour(page)));

        // The picture addresses are derived from this one: /f/1.pptx has its pictures under
        // /f/image/1/, named by page and step.
        classroom.files[DECK] = {.id = DECK,
                                 .type = FileType::PRESENTER_FLASH,
                                 .remoteUrl = nginx.httpUrl("/f/1.pptx"),
                                 .pageCount = 2,
                                 .frameCounts = "3,1"};
        // These pairs must match the frame counts "3,1": three steps on page 0 and one on page 1.
        for (const auto [page, step] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}}) {
            nginx.serve(concat("/f/image/1/", page, "_", step, ".jpg"),
                        pictureFile({400, 300}, stepColour(page, step)));
            // The larger pictures have the same colours as the small ones, so only the width tells
            // the two sets apart.
            nginx.serve(concat("/f/image/1/2@", page, "_", step, ".jpg"),
                        pictureFile({800, 600}, stepColour(page, step)));
        }

        classroom.files[SCENES] = {.id = SCENES, .type = FileType::NORMAL_FLASH, .path = "a.swf", .pageCount = 3};
        classroom.files[LABELS] = {
            .id = LABELS, .type = FileType::NORMAL_FLASH, .name = "b_tl", .path = "b.swf", .pageCount = 3};
        serve("a.swf", movieOfScenes().bytes());
        serve("b.swf", movieOfLabels().bytes());
    }

    // Takes the same relative path as the classroom's file records and puts it in the folder from
    // which the client fetches them.
    void serve(const QString& path, const QByteArray& content) { nginx.serve(concat(FILES, "77/", path), content); }

    // Content that has to be fetched may still be loading when this returns, so a test follows it
    // with comesToShow. Reading shownColour directly instead asserts that the content was already
    // there.
    void teach(int fileId, FileStatus state, int page = 0, int frame = 0) {
        classroom.showDocument(fileId, state, page, frame);
        sync();
    }

    /// Opens the document of page pictures and waits for it.
    void openPages(int page) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        teach(PAGES, FileStatus::OPEN, page);
        ASSERT_TRUE(comesToShow(pageColour(page)));
    }

    // The point lies 60 to the right of the centre and 60 below it, so the content must reach that
    // far. A picture shown only 100 wide does not, and needs another way to wait for it.
    Rgb shownColour() { return pixel(centreOf(tab()) + QPointF(60, 60)); }
    // The old page stays visible while the next one loads, so the colour alone would not prove
    // that loading has ended.
    bool comesToShow(Rgb colour) {
        return waitUntil([&] { return !tab().isLoading() && shownColour() == colour; });
    }

    // Looked up afresh on each call, so it is the new tab after a logout and another login. It
    // needs enter() first, as the result is dereferenced unchecked.
    DocumentContainerView& tab() { return *find<DocumentContainerView>(); }
    Sprite& page() { return *tab().zoomLayer().content(); }
    std::shared_ptr<VqButton> button(FilePlayer::Slot slot) { return find<FilePlayer>()->button(slot); }
    // Relies on the background being the first image found in the tab.
    bool showsBackground() { return isShown(*findAllIn<VqImage>(tab()).front()); }

    void expectEmptyTab() {
        EXPECT_TRUE(tab().fileView().isEmpty());
        EXPECT_TRUE(showsBackground());
        EXPECT_FALSE(tab().isLoading());
        EXPECT_FALSE(isShown(*find<FilePlayer>()));
        EXPECT_FALSE(isShown(*find<VqScaleToolBarView>()));
    }

    // The factor multiplies the present scale; it is not a scale in itself.
    void pinch(double factor) {
        stage->pointer().zoom(centreOf(tab()), factor);
        advance(2 * FRAME_PERIOD);
    }
};

// Following the teacher

TEST_F(DocumentTabTest, APageIsFetchedFittedAndCentredAndACloseEmptiesTheTab) {
    enter();
    expectEmptyTab();
    savePicture("documents-empty");

    openPages(3);
    EXPECT_TRUE(waitUntil([&] { return nginx.requests().contains("/files/77/doc/abc/3.jpg"); }));
    const QRectF area = tab().rect;
    const QRectF shown = tab().fileView().boundsIn(tab());
    EXPECT_DOUBLE_EQ(shown.width(), area.width());
    EXPECT_NEAR(shown.center().y(), area.center().y(), 1);
    EXPECT_FALSE(showsBackground());
    EXPECT_TRUE(isShown(*find<VqScaleToolBarView>()));
    // Page pictures have no steps, so the player offers no step button.
    EXPECT_FALSE(isShown(*button(FilePlayer::DOWN_FRAME)));

    teach(PAGES, FileStatus::CLOSE);
    expectEmptyTab();
}

TEST_F(DocumentTabTest, TheBackgroundShrinksToFitAndNeverGrowsBack) {
    enter();
    const auto background = findAllIn<VqImage>(tab()).front();
    const auto shown = [&] { return background->boundsIn(tab()); };
    const QSizeF before = shown().size();
    const QSizeF full = tab().rect.size();

    // As when full screen is left and then taken again.
    const QSizeF narrow{before.width() / 2 + 0.5, full.height()};
    find<CenterView>()->setSize(narrow.width(), narrow.height());
    // The height on offer is still the full one, so the width sets the limit. A background of 800
    // by 600 would become 400.5 by 300.375, and the tight tolerance rules out rounding to whole
    // pixels.
    const QSizeF shrunk = before.scaled(narrow, Qt::KeepAspectRatio);
    EXPECT_NEAR(shown().width(), narrow.width(), 1e-9);
    EXPECT_NEAR(shown().y(), (narrow.height() - shrunk.height()) / 2, 1e-9) << "centred to the fraction";

    // The background keeps its shrunken size in the larger area and is only centred again.
    find<CenterView>()->setSize(full.width(), full.height());
    EXPECT_NEAR(shown().width(), shrunk.width(), 1e-9);
    EXPECT_NEAR(shown().center().x(), full.width() / 2, 1e-9);
    EXPECT_NEAR(shown().center().y(), full.height() / 2, 1e-9);
}

TEST_F(DocumentTabTest, ALateJoinerFindsTheOpenDocumentOnItsPage) {
    // The state is set before entering, so the client has to find the document in what it gets on
    // joining, not in a later message.
    classroom.files[PAGES].page = 2;
    classroom.rooms[1].documentId = PAGES;
    enter();
    EXPECT_TRUE(comesToShow(pageColour(2)));
    EXPECT_TRUE(isShown(*find<FilePlayer>()));
}

TEST_F(DocumentTabTest, APageThatArrivesLateDoesNotReplaceALaterOne) {
    enter();
    openPages(0);
    // Recording starts after page 0 has loaded, so the count covers only what the two jumps bring.
    const auto& arrivals = record(FileLoadEvent::LOAD_IMAGE_COMPLETE);
    for (const int target : {1, 0}) {
        model<IFileModel>().jumpTo(PAGES, target);
        raise(FileEvent{FileEvent::SYNC, PAGES});
        // Page 0 has been loaded before, so the jump back to it ends the loading state at once,
        // although page 1 is still on its way.
        EXPECT_EQ(tab().isLoading(), target == 1);
    }
    ASSERT_TRUE(waitUntil([&] { return arrivals.size() == 2; }));
    EXPECT_EQ(shownColour(), pageColour(0));
}

TEST_F(DocumentTabTest, APageThatTricklesHoldsBackNoOtherAndIsFetchedAgainOnceItHasStalled) {
    TricklingHost slowHost(pictureFile(PAGE_SIZE, pageColour(0)));
    // Each page has an address of its own here, so page 0 can trickle from the slow host while
    // page 1 comes from the normal server.
    classroom.files[PAGES] = {
        .id = PAGES,
        .type = FileType::PICTURE_PACKAGE,
        .remoteUrl = "from7niu",
        .pageCount = 2,
        .pageUrls = {slowHost.url(), nginx.serve("/p/1.png", pictureFile(PAGE_SIZE, pageColour(1)))}};
    enter();
    const auto& errors = record<LoadEvent>(LoadEvent::ERROR);
    teach(PAGES, FileStatus::OPEN, 0);
    ASSERT_TRUE(waitUntil([&] { return slowHost.requests() == 1; }));
    slowHost.release(100);

    teach(PAGES, FileStatus::SYNC, 1);
    EXPECT_TRUE(comesToShow(pageColour(1)));
    // Lets the stalled load run into its time limit. Page 1 is on show by then and must not be
    // disturbed by the error.
    advance(30s);
    ASSERT_TRUE(waitUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors.front().resUrls, QStringList{slowHost.url()});
    EXPECT_EQ(shownColour(), pageColour(1));

    slowHost.open();
    teach(PAGES, FileStatus::SYNC, 0);
    EXPECT_TRUE(comesToShow(pageColour(0)));
    // The second request shows that the failed load was not kept as the page's content.
    EXPECT_EQ(slowHost.requests(), 2);
}

TEST_F(DocumentTabTest, ContentThatCannotBeLoadedClosesTheRingAndKeepsWhatWasShown) {
    // Only the first 40 bytes are served, so the request succeeds but the picture cannot be
    // decoded.
    serve("doc/abc/1.jpg", pictureFile(PAGE_SIZE, Qt::red).first(40));
    serve("a.swf", "CWS and then a program");
    // Claims more pages than the five that are served, so page 8 is a valid page whose picture is
    // missing.
    classroom.files[PAGES].pageCount = 9;
    enter();
    openPages(0);
    const auto& errors = record(LoadEvent::ERROR);

    for (const auto [fileId, target] : {std::pair{PAGES, 1}, {PAGES, 8}, {SCENES, 0}}) {
        // Errors pile up over the rounds, so each round waits for the count to grow rather than
        // for the first error.
        const auto before = errors.size();
        teach(fileId, FileStatus::SYNC, target);
        ASSERT_TRUE(waitUntil([&] { return errors.size() > before; }));
        EXPECT_FALSE(tab().isLoading());
        EXPECT_EQ(shownColour(), pageColour(0));
    }
    teach(PAGES, FileStatus::SYNC, 2);
    EXPECT_TRUE(comesToShow(pageColour(2)));
}

TEST_F(DocumentTabTest, OnlyWebAddressesAreLoaded) {
    // The local addresses have the same path as a picture that is served over the web, so it is
    // the scheme that decides.
    const QString localFolder = "file://" + nginx.webFolder();
    classroom.files[PAGES] = {.id = PAGES,
                              .type = FileType::PICTURE_PACKAGE,
                              .remoteUrl = "from7niu",
                              .pageUrls = {localFolder + "/f/image/1/0_0.jpg"}};
    classroom.files[DECK].remoteUrl = localFolder + "/f/1.pptx";
    enter();
    const LogCapture log;
    teach(PAGES, FileStatus::OPEN);
    // The page picture is refused before any load begins, while the presentation below fails at
    // the picture address derived from its own.
    EXPECT_TRUE(log.contains("has no web address"));
    EXPECT_FALSE(tab().isLoading());

    teach(DECK, FileStatus::OPEN);
    EXPECT_TRUE(waitUntil([&] { return log.contains("/f/image/1/0_0.jpg: "); }));
    EXPECT_NE(shownColour(), stepColour(0, 0));
}

TEST_F(DocumentTabTest, APresentationFollowsPageAndStepAndKeepsWhatItHasShown) {
    enter();
    // A step of -1 comes out as the first step.
    teach(DECK, FileStatus::OPEN, 0, -1);
    ASSERT_TRUE(comesToShow(stepColour(0, 0)));
    EXPECT_EQ(page().scaleX(), 1) << "small content is not enlarged";
    for (const auto [target, step] : {std::pair{0, 2}, {1, 0}}) {
        teach(DECK, FileStatus::SYNC, target, step);
        EXPECT_TRUE(comesToShow(stepColour(target, step)));
    }

    // The server now has other content under this address. The right colour straight after the
    // sync, without waiting, shows that the picture came from what the client had kept.
    nginx.serve("/f/image/1/0_2.jpg", "gone");
    teach(DECK, FileStatus::SYNC, 0, 2);
    EXPECT_EQ(shownColour(), stepColour(0, 2));
    EXPECT_THAT(server.received(DOCUMENT_STATE), IsEmpty());
}

TEST_F(DocumentTabTest, APresentationHasPicturesOfItsOwnForSizeClass2) {
    enter({.sizeClass = 2, .language = "en"});
    teach(DECK, FileStatus::OPEN, 0, 1);
    ASSERT_TRUE(comesToShow(stepColour(0, 1)));
    // The colour is the same in both sets of pictures; the width of 800 shows that the larger one
    // was loaded.
    EXPECT_EQ(tab().fileView().contentWidth(), 800);
    tap(button(FilePlayer::DOWN_FRAME));
    ASSERT_TRUE(comesToShow(stepColour(0, 2)));
    savePicture("documents-deck-2");
}

TEST_F(DocumentTabTest, ASyncShowsAMovieOrPresentationThatIsNotShown) {
    enter();
    teach(DECK, FileStatus::OPEN, 1);
    ASSERT_TRUE(comesToShow(stepColour(1, 0)));
    // In the second round both files have been shown and replaced before, so a sync must bring
    // back content that was put away.
    for (int round = 0; round < 2; ++round) {
        // Paused, the movie stays on page 2 and cannot play on to another colour while the test
        // waits.
        teach(SCENES, FileStatus::PAUSE, 2);
        EXPECT_TRUE(comesToShow(PAGE_COLOURS[2]));
        teach(DECK, FileStatus::SYNC, 0, 1);
        EXPECT_TRUE(comesToShow(stepColour(0, 1)));
    }
}

TEST_F(DocumentTabTest, BothKindsOfMovieFollowTheTeacherWithoutReportingToTheRoom) {
    enter();
    for (const int fileId : {SCENES, LABELS}) {
        teach(fileId, FileStatus::OPEN, 1);
        ASSERT_TRUE(waitUntil([&] { return tab().fileView().shows(fileId); }));
        EXPECT_EQ(shownColour(), PAGE_COLOURS[1]);
        // One frame more than a page holds carries the playing movie from page 1 into page 2 by
        // itself.
        advance((FRAMES_PER_PAGE + 1) * FRAME_PERIOD);
        EXPECT_EQ(shownColour(), PAGE_COLOURS[2]);

        teach(fileId, FileStatus::PAUSE, 0);
        advance(2s);
        EXPECT_EQ(shownColour(), PAGE_COLOURS[0]);
    }
    // Gives a report that was sent by mistake time to reach the server before the check that there
    // is none.
    sync();
    EXPECT_THAT(server.received(DOCUMENT_STATE), IsEmpty());
}

TEST_F(DocumentTabTest, TheOpenerReportsReadinessAndEachPageOfBothKindsOfMovie) {
    enter({.role = UserRoleType::TEACHER});
    const auto nextReport = [this] {
        auto in = server.waitFor(DOCUMENT_STATE).reader();
        // The fields must be read in the order of the message. Declarators are evaluated from left
        // to right, whereas several reads among the arguments of one concat call would have no
        // fixed order.
        const int fileId = in.i32(), status = in.i8();
        in.take(4);
        const int reported = in.i16(), frame = in.i16();
        return concat(fileId, " status ", status, " at ", reported, ":", frame, " position ", in.f32());
    };
    for (const int fileId : {SCENES, LABELS}) {
        teach(fileId, FileStatus::OPEN, 1);
        EXPECT_EQ(nextReport(), concat(fileId, " status 1 at 1:0 position 2"));
        // Long enough for the movie to pass from page 1 to page 2, so two reports follow: one for
        // the page it started on and one for the page it reached.
        advance((FRAMES_PER_PAGE + 2) * FRAME_PERIOD);
        EXPECT_EQ(nextReport(), concat(fileId, " status 2 at 1:0 position 2"));
        EXPECT_EQ(nextReport(), concat(fileId, " status 2 at 2:0 position 2"));

        raise(FilePlayerEvent{FilePlayerEvent::PAUSE, fileId});
        // The frame at which the pause falls is read from the movie itself, so the test does not
        // depend on it.
        EXPECT_EQ(nextReport(), concat(fileId, " status 3 at 2:",
                                       findAllIn<MovieClip>(tab().fileView()).at(0)->currentFrame(), " position 2"));
    }
}

TEST_F(DocumentTabTest, ACloseOfAnotherFileLeavesTheShownOneAlone) {
    enter();
    openPages(0);
    teach(DECK, FileStatus::CLOSE);
    EXPECT_EQ(shownColour(), pageColour(0));
    EXPECT_FALSE(showsBackground());
    EXPECT_TRUE(isShown(*find<VqScaleToolBarView>()));

    // The player must still be tied to the shown document after a close that named another one.
    tap(button(FilePlayer::DOWN_PAGE));
    EXPECT_TRUE(comesToShow(pageColour(1)));
}

TEST_F(DocumentTabTest, AChangeOfRoomClearsTheTabAndTheGroupsDocumentBringsItsControlsBack) {
    enter();
    openPages(0);
    // Starts a load that is still under way when the clear comes, so the empty tab must also have
    // given up its loading state.
    model<IFileModel>().jumpTo(PAGES, 1);
    raise(FileEvent{FileEvent::SYNC, PAGES});
    raise(FileViewEvent{FileViewEvent::CLEAR});
    expectEmptyTab();
    EXPECT_EQ(find<FilePlayer>()->fileId(), 0);

    raise(FileEvent{FileEvent::OPEN, DECK});
    EXPECT_TRUE(comesToShow(stepColour(0, 0)));
    // The presentation has steps, so the button that was hidden for page pictures must come back.
    EXPECT_TRUE(isShown(*button(FilePlayer::DOWN_FRAME)));
}

TEST_F(DocumentTabTest, TheWayBackLeadsToTheRoomsPageAfterRoomsHaveChanged) {
    enter();
    openPages(2);
    classroom.regroup({{SELF}, {}});
    receive(TAB, Payload{}.i8(codeOf(TopTabType::TAB_DOCUMENT)));
    expectEmptyTab();

    // Goes one page beyond the teacher's and taps back, so the page after the teacher's must exist
    // too. The ASSERT leaves only this lambda.
    const auto expectWayBackTo = [this](int teachersPage) {
        sync();
        ASSERT_TRUE(comesToShow(pageColour(teachersPage)));
        tap(button(FilePlayer::DOWN_PAGE));
        EXPECT_TRUE(comesToShow(pageColour(teachersPage + 1)));
        tap(button(FilePlayer::TEACHER_PAGE));
        EXPECT_TRUE(comesToShow(pageColour(teachersPage)));
    };
    // Has the field order that nextReport reads: the two values after the status fill the four
    // bytes skipped there, then come page 0 and frame 0.
    receive(DOCUMENT_STATE, Payload{}.i32(PAGES).i8(1).i16(5).i16(0).i16(0).i16(0).f32(0).i32(TEACHER).utf(""));
    // Removing the other room must leave this group's page 0 as the way back.
    classroom.deleteRoom(3);
    expectWayBackTo(0);

    // With its own group gone, the client is back on page 2, which was open before the regrouping.
    classroom.deleteRoom(2);
    expectWayBackTo(2);
}

TEST_F(DocumentTabTest, ALogoutDuringALoadFreesTheViewsAndForgetsTheScale) {
    enter();
    openPages(0);
    tap(find<VqScaleToolBarView>()->widthButton());
    teach(SCENES, FileStatus::OPEN);
    ASSERT_TRUE(comesToShow(PAGE_COLOURS[0]));
    // Weak pointers do not keep the nodes alive, so they expire only if nothing else holds the old
    // views after the logout.
    const std::weak_ptr<Node> movie = find<kidsAnmContainer>(), oldTab = find<DocumentContainerView>();
    // The load is deliberately not awaited, so that the logout falls into the middle of it.
    model<IFileModel>().jumpTo(PAGES, 1);
    raise(FileEvent{FileEvent::SYNC, PAGES});
    logOut();
    EXPECT_TRUE(movie.expired());
    EXPECT_TRUE(oldTab.expired());

    // Without this the second login would open the document again, and the tab would not be empty.
    classroom.rooms[1].documentId = 0;
    // At 300 wide this picture would be enlarged if the width scale chosen before the logout were
    // still in force; a scale of 1 shows that it was dropped.
    serve("doc/abc/0.jpg", pictureFile({300, 200}, pageColour(0)));
    enter();
    expectEmptyTab();
    openPages(0);
    EXPECT_EQ(page().scaleX(), 1);
}

// Browsing

TEST_F(DocumentTabTest, LocalPagingSendsNothingAndTheTeacherOrTheBackButtonEndsIt) {
    enter();
    openPages(2);
    EXPECT_FALSE(isShown(*button(FilePlayer::TEACHER_PAGE)));

    tap(button(FilePlayer::DOWN_PAGE));
    savePicture("documents-loading");
    ASSERT_TRUE(comesToShow(pageColour(3)));
    tap(button(FilePlayer::TEACHER_PAGE));
    // Read without waiting, because the teacher's page was loaded before and must return at once.
    EXPECT_EQ(shownColour(), pageColour(2));
    EXPECT_FALSE(isShown(*button(FilePlayer::TEACHER_PAGE)));

    tap(button(FilePlayer::UP_PAGE));
    ASSERT_TRUE(comesToShow(pageColour(1)));
    EXPECT_TRUE(isShown(*button(FilePlayer::TEACHER_PAGE)));
    // The teacher names the page already held as the room's, and even that ends the local
    // browsing.
    teach(PAGES, FileStatus::SYNC, 2);
    EXPECT_EQ(shownColour(), pageColour(2));
    EXPECT_FALSE(isShown(*button(FilePlayer::TEACHER_PAGE)));
    EXPECT_THAT(server.received(DOCUMENT_STATE), IsEmpty());
}

TEST_F(DocumentTabTest, TheWayBackStaysWithinTheDocumentAndReturnsToTheTeachersStep) {
    enter();
    // Page 7 is beyond the five pages and is held at the last one, index 4. The way back must lead
    // there too, not to 7.
    teach(PAGES, FileStatus::OPEN, 7);
    ASSERT_TRUE(comesToShow(pageColour(4)));
    tap(button(FilePlayer::UP_PAGE));
    ASSERT_TRUE(comesToShow(pageColour(3)));
    tap(button(FilePlayer::TEACHER_PAGE));
    EXPECT_EQ(shownColour(), pageColour(4));

    teach(DECK, FileStatus::OPEN, 0, 1);
    ASSERT_TRUE(comesToShow(stepColour(0, 1)));
    // Page 0 has three steps, so the first tap goes from step 1 to step 2 and the second moves on
    // to page 1.
    for (const Rgb next : {stepColour(0, 2), stepColour(1, 0)}) {
        tap(button(FilePlayer::DOWN_FRAME));
        EXPECT_TRUE(comesToShow(next));
    }
    savePicture("documents-deck-1");
    tap(button(FilePlayer::TEACHER_PAGE));
    EXPECT_EQ(shownColour(), stepColour(0, 1));
}

TEST_F(DocumentTabTest, AnAuditorGetsNoPagePlayer) {
    enter({.role = UserRoleType::AUDITOR});
    openPages(0);
    EXPECT_FALSE(isShown(*find<FilePlayer>()));
}

// Zooming

TEST_F(DocumentTabTest, APinchStaysWithinItsLimitsAndIsNotKeptForTheNextPage) {
    enter();
    openPages(0);
    const double fitted = page().scaleX();
    const auto overlay = find<VqScaleNumView>();

    pinch(1.5);
    EXPECT_DOUBLE_EQ(page().scaleX(), fitted * 1.5);
    // Far beyond the upper limit, so the scale stops at 2, shown as 200%.
    pinch(9);
    EXPECT_EQ(overlay->text(), "200%");
    EXPECT_TRUE(isShown(*overlay));
    savePicture("documents-pinch");
    // From 2 this would give 0.02; the lower limit holds it at 0.5.
    pinch(0.01);
    EXPECT_EQ(page().scaleY(), 0.5);
    EXPECT_NEAR(tab().fileView().boundsIn(tab()).center().x(), tab().rect.center().x(), 1);

    advance(5 * FRAME_PERIOD);
    EXPECT_FALSE(isShown(*overlay));
    teach(PAGES, FileStatus::SYNC, 1);
    ASSERT_TRUE(comesToShow(pageColour(1)));
    // The next page starts at the fitted scale, not at the pinched one.
    EXPECT_EQ(page().scaleX(), fitted);
}

TEST_F(DocumentTabTest, TheFitButtonsSetAScaleThatTheFileKeeps) {
    for (int number = 0; number < 2; ++number)
        serve(concat("doc/abc/", number, ".jpg"), pictureFile({200, 4000}, pageColour(number)));
    enter();
    teach(PAGES, FileStatus::OPEN);
    // At half scale the picture is only 100 wide and does not reach the point that shownColour
    // samples, so the test asks the view itself.
    ASSERT_TRUE(waitUntil([&] { return tab().fileView().shows(PAGES); }));
    // Fitting a height of 4000 would need a smaller scale, but the lower limit of 0.5 applies here
    // as well.
    EXPECT_EQ(page().scaleX(), 0.5);
    const auto bar = find<VqScaleToolBarView>();

    tap(bar->widthButton());
    EXPECT_FALSE(bar->widthButton()->selected());
    teach(PAGES, FileStatus::SYNC, 1);
    ASSERT_TRUE(comesToShow(pageColour(1)));
    // Unlike a pinch, the scale set by the button carries over to the next page.
    EXPECT_EQ(page().scaleX(), tab().rect.width() / 200);
    // Samples 5 above the tab's upper edge. At this scale the page is far taller than the tab and
    // would show there if it were not clipped.
    EXPECT_NE(pixel(centreOf(tab()) - QPointF(0, tab().rect.height() / 2 + 5)), pageColour(1)) << "it stays in its tab";

    tap(bar->fullButton());
    EXPECT_EQ(page().scaleX(), 0.5);

    classroom.switchTab(TopTabType::TAB_MEIDA);
    sync();
    EXPECT_FALSE(isShown(*bar));
    classroom.switchTab(TopTabType::TAB_DOCUMENT);
    sync();
    EXPECT_TRUE(isShown(*bar));
}

TEST_F(DocumentTabTest, AFingerPansThePageUnlessItDrawsAndTheCanvasKeepsThePagesSize) {
    enter();
    openPages(0);
    const QPointF start = page().position(), middle = centreOf(tab());
    drag(middle, middle + QPointF(40, -30));
    EXPECT_EQ(page().position(), start + QPointF(40, -30));

    // Gaining the right to draw puts the page back in its place, and from then on the same drag no
    // longer moves it.
    classroom.setRight(SELF, UserAuthType::DRAWING, true);
    sync();
    EXPECT_EQ(page().position(), start);
    drag(middle, middle + QPointF(40, -30));
    EXPECT_EQ(page().position(), start);

    // The canvas is measured in the page's own units, so a smaller tab must not change its size.
    tab().setSize(500, 400);
    EXPECT_EQ(findAllIn<PaintView>(tab()).at(0)->uiSize(), PAGE_SIZE);
}

} // namespace
} // namespace velquo::test
