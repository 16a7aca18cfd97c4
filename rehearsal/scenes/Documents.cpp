/*
 * Shows two documents in class, a slide deck and an animation, while the teacher talks about them.
 * Opening one puts the files on the web server and adds it to the classroom if it is not there
 * yet, then brings up the document tab. The page turns that follow are scheduled from the start of
 * the scene, and each scene returns its length in seconds.
 */
#include "platform/base/Concat.h"
#include "rehearsal/Files.h"
#include "rehearsal/lesson/Lesson.h"

#include <QCoreApplication>
#include <QDirIterator>

namespace velquo::rehearsal {
namespace {

constexpr int DECK = 101;
constexpr int ANIMATION = 102;

// For the session "77" this gives "/files/77/", the address that clients form from the configured
// folder and the session's id.
QString sessionFolder() {
    return concat(Lesson::FILES, Lesson::SESSION_ID, "/");
}

/// Puts what the build has made of rehearsal/art on the web server.
void publishDocuments(const Lesson& lesson) {
    const QDir packed(concat(QCoreApplication::applicationDirPath(), "/rehearsal-documents/", lesson.text("cn", "en")));
    for (QDirIterator paths(packed.path(), QDir::Files, QDirIterator::Subdirectories); paths.hasNext();) {
        const QString path = paths.next();
        // The relative path keeps subfolders, so a file in a folder of the build has the same
        // place on the server.
        lesson.nginx.serve(sessionFolder() + packed.relativeFilePath(path), readFile(path));
    }
}

void openDocument(Lesson& lesson, const SharedFile& document) {
    // A scene that is played again finds its document in the list and just opens it, without a
    // second entry under the same id.
    if (!lesson.classroom.files.contains(document.id)) {
        publishDocuments(lesson);
        lesson.classroom.addFile(document);
    }
    lesson.classroom.switchTab(TopTabType::TAB_DOCUMENT);
    lesson.classroom.showDocument(document.id, FileStatus::OPEN);
}

} // namespace

Seconds playSlides(Lesson& lesson) {
    const auto turnTo = [&lesson](Seconds time, int page, int step, const QString& words) {
        // The page, the step and the words are copied, because turnTo() has returned long before
        // the step runs.
        lesson.after(time, [=, &lesson] {
            lesson.classroom.showDocument(DECK, FileStatus::SYNC, page, step);
            lesson.say(TEACHER, words);
        });
    };
    // Pages and steps count from 0. The frame counts belong to the three pages in turn: the first
    // has a single step, and the others have steps 0 to 2, which the turns below go through.
    openDocument(lesson, {.id = DECK,
                          .type = FileType::PRESENTER_FLASH,
                          .name = "planets.pptx",
                          .remoteUrl = lesson.nginx.httpUrl(sessionFolder() + "planets.pptx"),
                          .pageCount = 3,
                          .frameCounts = "1,3,3"});
    lesson.say(TEACHER, "Now let us meet the planets.");
    turnTo(4s, 1, 0, "Eight planets circle the Sun.");
    turnTo(7s, 1, 1, "The first four are made of rock.");
    turnTo(10s, 1, 2, "The other four are giants.");
    turnTo(14s, 2, 0, "Mercury is the smallest.");
    turnTo(17s, 2, 1, "Venus is the hottest.");
    turnTo(20s, 2, 2, "And keep this one in mind.");
    return 23s;
}

Seconds playAnimation(Lesson& lesson) {
    openDocument(lesson, {.id = ANIMATION,
                          .type = FileType::NORMAL_FLASH,
                          .name = "orbits_tl.swf",
                          .path = "orbits_tl.swf",
                          .pageCount = 2});
    lesson.say(TEACHER, "This is our solar system. The nearer a planet is to the Sun, the shorter its year.");
    lesson.after(8s, [&] {
        // Page 1 is the second of the two.
        lesson.classroom.showDocument(ANIMATION, FileStatus::PLAY, 1);
        lesson.say(TEACHER, "And the Moon goes round the Earth in about a month.");
    });
    // The animation closes a second before the scene ends, so the next one does not start on top
    // of it.
    lesson.after(14s, [&] { lesson.classroom.showDocument(ANIMATION, FileStatus::CLOSE); });
    return 15s;
}

} // namespace velquo::rehearsal
