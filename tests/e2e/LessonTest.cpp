/*
 * Takes two real clients through one whole lesson, each on a display of its own, and then runs the
 * rehearsal program without any display. The test acts as teacher and server through lesson and
 * classroom, acts as the student with clicks and keys, and judges the result by counting coloured
 * pixels in areas of the screen. The steps of the lesson are methods of the fixture that build on
 * one another: the board that draw() leaves behind, for one, is what visitGroupRoom() looks for
 * later. Waiting goes through Seat::sees(), which polls until a picture fits or PATIENCE runs out.
 */
#include "platform/base/Concat.h"
#include "rehearsal/ChatLine.h"
#include "rehearsal/Playlists.h"
#include "rehearsal/lesson/Pad.h"
#include "support/Nginx.h"
#include "support/VirtualScreen.h"
#include "support/Waiting.h"

#include <QDir>
#include <QEventLoop>

namespace velquo::test {
namespace {

using namespace rehearsal;

// An upper bound only: a wait ends as soon as its condition holds, so a generous value costs time
// just in failing runs.
constexpr auto PATIENCE = 60s;

// Places on the screen of size class 1.
constexpr QRect TEACHER_VIDEO{12, 135, 156, 90};
constexpr QRect SECOND_GROUP_TILE{10, 300, 160, 170};
constexpr QRect CENTRE{185, 70, 580, 690};
constexpr QRect CHAT_LINES{775, 70, 245, 600};
constexpr QPoint CHAT_BUTTON{893, 32}, EXIT_BUTTON{943, 32}, CHAT_INPUT{865, 743};
constexpr QPoint VOTE_OPTION_C{542, 444}, VOTE_SUBMIT{511, 509}, VOTE_CLOSE{667, 233};
constexpr QPoint ALERT_CONFIRM{505, 464}, PORTAL_CARD{512, 384};

// Colours that occur nowhere else on the screen.
constexpr QRgb FIRST_SLIDE = 0x8040C0, SECOND_SLIDE = 0xC08040, TEACHER_PEN = 0x00A000, FILM_COLOUR = 0x2020C0;
// Those of the theme.
constexpr QRgb SKY = 0x2ABBE4, MIST = 0xE3F6FC, LEAF = 0x83CE35, CORAL = 0xFF6766;

/// A person in front of the real program, on a display of their own.
class Seat : public VirtualScreen {
public:
    // The base class has set up the display before this body runs. The client needs that display's
    // environment when it starts, which is why pad_ is an optional that is filled here and not in
    // the initialiser list.
    Seat(const Lesson& lesson, Pad::Options options) : name_(concat("user", options.userId)) {
        options.environment = clientEnvironment();
        pad_.emplace(lesson, VELQUO_BUILD_DIR, options);
        EXPECT_TRUE(focusWindow("Velquo"));
    }

    /// The screen a moment from now.
    QImage look() {
        // A nested event loop instead of a sleep, so that timers and sockets of this thread are
        // still served during the 150 ms.
        QEventLoop moment;
        QTimer::singleShot(150ms, &moment, &QEventLoop::quit);
        moment.exec();
        return frameBuffer();
    }

    /// Waits until the picture of an area passes a test.
    testing::AssertionResult sees(QRect area, const std::function<bool(const QImage&)>& accepts) {
        // The test gets only the cut-out area, so its coordinates start at 0, 0.
        if (waitUntil([&] { return accepts(look().copy(area)); }, PATIENCE))
            return testing::AssertionSuccess();
        // Named after the user, so that seats of different users do not overwrite each other's
        // picture.
        const QString path = QDir::temp().filePath("velquo-lesson-" + name_ + ".png");
        look().save(path);
        return testing::AssertionFailure() << "see " << qPrintable(path) << "; the log ends:\n"
                                           << log().right(2000).toStdString();
    }

    auto sees(QRect area, QRgb colour, int pixels) {
        return sees(area, [=](const QImage& picture) { return countOf(colour, picture) >= pixels; });
    }
    // Lets up to nine stray pixels pass, for example from the edge of a picture.
    auto seesNo(QRect area, QRgb colour) {
        return sees(area, [=](const QImage& picture) { return countOf(colour, picture) < 10; });
    }
    // Expects before to be a picture of the whole screen, because it is cut to the area here.
    // Holding it by reference is enough, since sees() finishes its waiting before it returns.
    auto seesChange(QRect area, const QImage& before) {
        return sees(area, [&](const QImage& picture) { return picture != before.copy(area); });
    }

    /// The screen, once the area has stopped sliding.
    QImage atRest(QRect area) {
        // At rest means that two looks in a row, at least 150 ms apart, agree within the area. The
        // result is the whole screen again, so it can go straight into seesChange().
        QImage last, latest = look();
        EXPECT_TRUE(waitUntil(
            [&] {
                last = std::exchange(latest, look());
                return last.copy(area) == latest.copy(area);
            },
            PATIENCE));
        return latest;
    }

    void openChat() {
        click(CHAT_BUTTON);
        // Asks for 900 of the 50 by 26 = 1300 pixels, which leaves up to 400 for whatever else is
        // drawn there.
        EXPECT_TRUE(sees({960, 730, 50, 26}, SKY, 900)) << "the send button";
        // Without this wait a picture taken next could show the panel half open, and the rest of
        // its slide would pass for a new message.
        atRest(CHAT_LINES);
    }

    // readAll() hands out each piece of output once, so the pieces are collected here and every
    // call returns the log from the start.
    const QString& log() { return log_ += QString::fromUtf8(pad_->process().readAll()); }

private:
    /// Allows for what video coding does to a colour.
    static int countOf(QRgb colour, const QImage& picture) {
        // Each channel may be off by 8: 0x2020C0 accepts 0x2828B8 but not 0x2920C0. Alpha is
        // ignored, so the colours above can do without it.
        const auto isNear = [colour](QRgb other) {
            return std::max({std::abs(qRed(colour) - qRed(other)), std::abs(qGreen(colour) - qGreen(other)),
                             std::abs(qBlue(colour) - qBlue(other))}) <= 8;
        };
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                count += isNear(picture.pixel(x, y));
        }
        return count;
    }

    QString name_;
    QString log_;
    // Destroyed before the base class, so the client is let go while its display still exists.
    std::optional<Pad> pad_;
};

/// One lesson with two real clients: the student, who comes through the portal, and Mia.
class LessonTest : public testing::Test {
protected:
    /// How often a client has got through room entry.
    std::size_t entries() const { return lesson.server.received({2, 4}).size(); }

    // Needs the student's client at the portal. It compares with the number of entries beforehand,
    // so it works for the second class as well as for the first.
    void logInThroughPortal() {
        const auto before = entries();
        // The corner has 100 by 100 pixels, so every one of them must have the colour.
        ASSERT_TRUE(student.sees({0, 0, 100, 100}, MIST, 10'000)) << "the portal";
        ASSERT_TRUE(student.sees({400, 400, 224, 200}, SKY, 3000)) << "its button";
        student.click(PORTAL_CARD);
        ASSERT_TRUE(waitUntil([&] { return entries() > before && classroom.users.contains(STUDENT); }, PATIENCE));
        ASSERT_TRUE(student.sees({12, 140, 156, 120}, CORAL, 1500)) << "the teacher's red shirt";
    }

    void watchTeacher() {
        ASSERT_TRUE(student.sees(TEACHER_VIDEO, QColor{character(TEACHER).looks.wall}.rgb(), 2000));
        // The colour of the wall alone could come from a still picture; a change within the area
        // shows that the video is running.
        EXPECT_TRUE(student.seesChange(TEACHER_VIDEO, student.look()));
    }

    void followSlides() {
        const QString folder = concat(Lesson::FILES, Lesson::SESSION_ID, "/slides/");
        // Both pages are on the web server before the classroom announces the file, so the client
        // can fetch them at once. They are numbered from 0, which makes page 1 the second slide.
        lesson.nginx.serve(folder + "0.png", pictureFile({800, 600}, QColor{FIRST_SLIDE}));
        lesson.nginx.serve(folder + "1.png", pictureFile({800, 600}, QColor{SECOND_SLIDE}));
        classroom.addFile({.id = 30, .type = FileType::PDF, .path = "slides/file.png", .pageCount = 2});
        classroom.showDocument(30, FileStatus::OPEN);
        // An 800 by 600 slide fitted to the width of CENTRE covers 580 by 435 = 252,300 pixels, so
        // this asks for most of it.
        ASSERT_TRUE(student.sees(CENTRE, FIRST_SLIDE, 200'000));
        classroom.showDocument(30, FileStatus::SYNC, 1);
        EXPECT_TRUE(student.sees(CENTRE, SECOND_SLIDE, 200'000));
    }

    void draw() {
        classroom.switchTab(TopTabType::TAB_BLACKBOARD);
        // The right comes before the student's drag below, which has to reach the server as a
        // drawing.
        classroom.setRight(STUDENT, UserAuthType::DRAWING, true);
        ASSERT_TRUE(student.seesNo(CENTRE, SECOND_SLIDE));
        lesson.drawings.draw(
            TEACHER, {.objects = {{.points = {{100, 100}, {900, 100}}, .color = TEACHER_PEN, .thickness = 20}}});
        ASSERT_TRUE(student.sees(CENTRE, TEACHER_PEN, 1000));
        ASSERT_TRUE(mia.sees(CENTRE, TEACHER_PEN, 1000));

        const QRect sheet{300, 300, 300, 200};
        // Taken from Mia's screen and at rest, because it is her picture that must change when the
        // student's line has passed through the server.
        const QImage blank = mia.atRest(sheet);
        student.drag(sheet.topLeft(), sheet.bottomRight());
        EXPECT_EQ(lesson.server.waitFor(Drawings::LIVE).userId, STUDENT);
        EXPECT_TRUE(mia.seesChange(sheet, blank));
    }

    void chat() {
        student.openChat();
        mia.openChat();
        const QImage silent = mia.look();
        student.click(CHAT_INPUT);
        student.type("Hello Mia");
        student.pressKey("Return");
        EXPECT_TRUE(ChatLine::read(lesson.server.waitFor(ChatLine::ID)).content.contains("Mia"));
        EXPECT_TRUE(mia.seesChange(CHAT_LINES, silent));
    }

    void vote() {
        // Centred on the point that is clicked, so seeing its colour also shows that the button is
        // ready there.
        const QRect submitButton{VOTE_SUBMIT - QPoint{20, 12}, QSize{40, 24}};
        classroom.sendFrom(TEACHER, {7, 4}, Payload{}.i8(1).i8(4).i32(600).utf("哪颗行星有光环？"));
        ASSERT_TRUE(student.sees(submitButton, SKY, 500));
        student.click(VOTE_OPTION_C);
        student.click(VOTE_SUBMIT);
        EXPECT_EQ(lesson.server.waitFor({7, 5}).reader().i8(), 4);
        // The vote lies over CENTRE, which the next steps judge by its colours, so it has to go
        // first.
        student.click(VOTE_CLOSE);
    }

    void watchFilm() {
        const SharedFile film = mediaFile(40, FileType::VIDEO, "film");
        // The colour has six hex digits without a leading zero, so the plain conversion yields
        // what ffmpeg reads as RGB. At 120 seconds the film outlasts PATIENCE and cannot end while
        // it is being waited for.
        runFfmpeg(concat("-f lavfi -i color=0x", QString::number(FILM_COLOUR, 16),
                         ":size=160x120:rate=5 -f lavfi -i sine -t 120", HLS_OUTPUT),
                  playlistFile(lesson.nginx, Lesson::MEDIA, film));
        classroom.addFile(film);
        classroom.switchTab(TopTabType::TAB_MEIDA);
        classroom.showMedia(film.id, MediaStatus::MEDIA_PLAY);
        EXPECT_TRUE(student.sees(CENTRE, FILM_COLOUR, 50'000));
        classroom.showMedia(film.id, MediaStatus::MEDIA_CLOSE);
        EXPECT_TRUE(student.seesNo(CENTRE, FILM_COLOUR));
    }

    void visitGroupRoom() {
        classroom.switchTab(TopTabType::TAB_BLACKBOARD);
        // The teacher's line must be back on the screen first, or its absence in the group room
        // would prove nothing.
        ASSERT_TRUE(student.sees(CENTRE, TEACHER_PEN, 1000));
        classroom.regroup({{NOAH, STUDENT}});
        lesson.switchVoice(NOAH, true);
        ASSERT_TRUE(student.sees(SECOND_GROUP_TILE, QColor{character(NOAH).looks.skin}.rgb(), 2000)) << "Noah's photo";
        EXPECT_TRUE(student.seesNo(CENTRE, TEACHER_PEN)) << "the group has a board of its own";

        // The tile has to be free of this colour before Noah speaks, so that its appearance can be
        // put down to his voice.
        EXPECT_TRUE(student.seesNo(SECOND_GROUP_TILE, LEAF));
        // A long speech, so that a look at the screen falls into it.
        lesson.say(NOAH, QString{"Can you hear me? "}.repeated(30));
        EXPECT_TRUE(student.sees(SECOND_GROUP_TILE, LEAF, 30)) << "the level meter follows the voice";
        lesson.switchVoice(NOAH, false);

        classroom.regroup({});
        EXPECT_TRUE(student.sees(CENTRE, TEACHER_PEN, 1000));
        watchTeacher();
    }

    void loseSocket() {
        const auto before = entries();
        lesson.server.dropClients();
        // Both clients have to come back, which makes two entries. The comparison is exact, so a
        // count that has gone past two does not pass.
        ASSERT_TRUE(waitUntil([&] { return entries() == before + 2; }, PATIENCE));
        classroom.switchTab(TopTabType::TAB_DOCUMENT);
        // No slide is sent again after the loss; the client has to come back to the page that was
        // shown last.
        EXPECT_TRUE(student.sees(CENTRE, SECOND_SLIDE, 100'000));
        watchTeacher();
    }

    void logOut() {
        student.click(EXIT_BUTTON);
        ASSERT_TRUE(student.sees({ALERT_CONFIRM, QSize{4, 4}}, SKY, 16));
        student.click(ALERT_CONFIRM);
        // Waits until the classroom has dropped the student, because logInThroughPortal() takes
        // the presence of that user as a sign of success.
        ASSERT_TRUE(waitUntil([&] { return !classroom.users.contains(STUDENT); }, PATIENCE));
    }

    // The order matters: classroom and both seats refer to lesson, so it is built first and
    // destroyed last.
    Lesson lesson;
    Classroom& classroom = lesson.classroom;
    Seat mia{lesson, {.userId = MIA}};
    Seat student{lesson, {.viaPortal = true}};
};

TEST_F(LessonTest, FromThePortalToTheNextClass) {
    // The student's client waits at the portal, so the single entry must be Mia's.
    ASSERT_TRUE(waitUntil([&] { return entries() == 1; }, PATIENCE)) << "Mia is in";
    // An ASSERT inside a step leaves only that step. The wrapper ends the whole test then, since
    // later steps rely on what earlier ones left behind.
    ASSERT_NO_FATAL_FAILURE(logInThroughPortal());
    // Reaches from x = 181 to 181 + 843 = 1024, the right edge, and leaves out the column with the
    // moving video.
    const QRect besideCards{181, 0, 843, 768};
    const QImage firstSight = student.atRest(besideCards).copy(besideCards);

    ASSERT_NO_FATAL_FAILURE(watchTeacher());
    ASSERT_NO_FATAL_FAILURE(followSlides());
    ASSERT_NO_FATAL_FAILURE(draw());
    ASSERT_NO_FATAL_FAILURE(chat());
    ASSERT_NO_FATAL_FAILURE(vote());
    ASSERT_NO_FATAL_FAILURE(watchFilm());
    ASSERT_NO_FATAL_FAILURE(visitGroupRoom());
    ASSERT_NO_FATAL_FAILURE(loseSocket());
    ASSERT_NO_FATAL_FAILURE(logOut());

    // The same classroom serves the second login, so the document that the first class left open
    // is closed beforehand.
    classroom.showDocument(30, FileStatus::CLOSE);
    classroom.expected.clear();
    ASSERT_NO_FATAL_FAILURE(logInThroughPortal());
    // Compares exactly, without the tolerance for colours, and keeps looking until the class has
    // finished building up.
    EXPECT_TRUE(student.sees(besideCards, [&](const QImage& picture) { return picture == firstSight; }))
        << "the second class shows nothing of the first";

    for (Seat* seat : {&student, &mia}) {
        EXPECT_FALSE(seat->log().contains("exception in a handler"));
        // The log is complete from the start of the client, so the token of the launch must not
        // have been printed at any time.
        EXPECT_FALSE(seat->log().contains(lesson.launchParameters()["token"].toString()));
    }
}

/// A way to sit in the rehearsal, and the row of the line under the top bar at its size.
struct Seating {
    const char* sizeClass;
    const char* language;
    // Counted from 0, the last row of a bar 64 pixels high per size class: 64 - 1 = 63 and 2 * 64
    // - 1 = 127.
    int barLine;
};

class Rehearsal : public testing::TestWithParam<Seating> {};

TEST_P(Rehearsal, WithoutADisplayItSavesAScreenshotOfALiveClass) {
    const QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // On a desktop these would lead the program to a real display or platform, and the case
    // without one would go untried.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    ChildProcess rehearsal;
    rehearsal.setProcessEnvironment(environment);
    rehearsal.setProcessChannelMode(QProcess::MergedChannels);
    rehearsal.start(VELQUO_BUILD_DIR "/velquo-rehearsal",
                    {"--size", GetParam().sizeClass, "--language", GetParam().language, "--after", "4", "--screenshot",
                     folder.filePath("class.png")});
    ASSERT_TRUE(rehearsal.waitForFinished(120'000));

    const QString printed = rehearsal.readAll();
    ASSERT_EQ(rehearsal.exitCode(), 0) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(folder.filePath("class.png")));
    const QImage screenshot{folder.filePath("class.png")};
    EXPECT_EQ(screenshot.width(), 1024 * QString{GetParam().sizeClass}.toInt());
    // pixel() returns an opaque alpha as well, which SKY lacks, so it is masked off.
    EXPECT_EQ(screenshot.pixel(500, GetParam().barLine) & 0xFFFFFF, SKY) << "the line under the top bar";
}

// The names are built from the size class alone, so two seatings of the same class would clash.
INSTANTIATE_TEST_SUITE_P(, Rehearsal, testing::Values(Seating{"1", "cn", 63}, Seating{"2", "en", 127}),
                         [](const auto& seating) { return std::string{"SizeClass"} + seating.param.sizeClass; });

} // namespace
} // namespace velquo::test
