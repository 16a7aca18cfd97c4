// An hour-long class in a few minutes: what churns threads and memory, in rounds, in the real program.

#include "app/content/ResModel.h"
#include "bench/support/Figures.h"
#include "bench/support/Student.h"
#include "platform/base/Concat.h"
#include "rehearsal/Files.h"
#include "rehearsal/Playlists.h"
#include "rehearsal/lesson/ChildProcess.h"

#include <QFile>
#include <QPainter>
#include <QSet>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>

namespace velquo::bench {
namespace {

using namespace rehearsal;

// Must stay above 2, because the growth figures subtract round 2 from the last round; with 8 they
// span six rounds.
constexpr int ROUNDS = 8;
constexpr int PAGES = 5;
constexpr int DOCUMENTS = 20;
// The rounds reuse FIRST_DOCUMENT, and the closing pass takes the 20 ids after it, 1001 to 1020.
constexpr int FILM = 901, SONG = 902, FIRST_DOCUMENT = 1000;

/// A converted slide, text on a gradient, at the size that documents are usually converted to.
QByteArray pageFile(int document, int page) {
    QImage picture(1024, 768, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient ground({0, 0}, picture.rect().bottomRight());
    // The hue steps by 37 degrees with each id, so neighbours differ: document 1000 gets 280, 1001
    // gets 317 and 1002 gets 354.
    ground.setStops({{0, Qt::white}, {1, QColor::fromHsv(document * 37 % 360, 80, 255)}});
    painter.fillRect(picture.rect(), ground);
    painter.setFont(QFont("WenQuanYi Micro Hei", 24));
    painter.drawText(picture.rect(), Qt::TextWordWrap,
                     concat("Document ", document, ", page ", page, ". ").repeated(40));
    // Painting has to be finished before the picture is encoded.
    painter.end();
    return pictureFile(picture, "jpg", 85);
}

/// The inodes of the TCP connections whose far end is the port.
QSet<QString> connectionsTo(int port) {
    // The tables list connections of other processes too, so the caller must match these inodes
    // against a process's own descriptors.
    QSet<QString> inodes;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(table);
        // A system without IPv6 has no second table; it then adds nothing.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString(file.readAll()).split('\n', Qt::SkipEmptyParts);
        // The first line holds the column titles.
        for (const QString& line : lines.mid(1)) {
            const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
            // Field 2 is the far address and field 9 the inode. The port is in hexadecimal:
            // "0100007F:078F" yields 078F, which is 1935.
            if (fields.size() > 9 && fields[2].section(':', 1).toInt(nullptr, 16) == port)
                inodes.insert(fields[9]);
        }
    }
    return inodes;
}

/// The process's open descriptors, the sockets among them, and the sockets to a port.
struct Descriptors {
    int all = 0;
    int sockets = 0;
    int toPort = 0;

    Descriptors(qint64 processId, int port) {
        // Read before the descriptors are listed, so a connection opened in between counts as a
        // socket but not as one to the port.
        const QSet<QString> connections = connectionsTo(port);
        for (const auto& entry :
             std::filesystem::directory_iterator(concat("/proc/", processId, "/fd").toStdString())) {
            ++all;
            // A descriptor may close between being listed and being read. The error code turns
            // that into an empty target instead of an exception, and the entry still counts in
            // `all`.
            std::error_code ended;
            const QString target = QString::fromStdString(std::filesystem::read_symlink(entry, ended).string());
            if (!target.startsWith("socket:["))
                continue;
            ++sockets;
            // Cuts "socket:[12345]" down to "12345", the form in which the connection tables give
            // the inode.
            toPort += connections.contains(target.sliced(8).chopped(1)) ? 1 : 0;
        }
    }
};

/// The names of the process's threads, sorted, for the log.
QString threadsOf(qint64 processId) {
    QStringList names;
    for (const auto& task : std::filesystem::directory_iterator(concat("/proc/", processId, "/task").toStdString())) {
        QFile name(QString::fromStdString((task.path() / "comm").string()));
        // A thread that has ended since the listing can't be opened and is left out.
        if (name.open(QIODevice::ReadOnly))
            names << QString(name.readAll()).trimmed();
    }
    // Sorting makes the lists of two rounds easy to compare; threads of the same name each keep
    // their entry.
    names.sort();
    return names.join(", ");
}

/// The lesson's activities that start and end threads, streams and pictures, played quickly and in turn.
class Round {
public:
    // Both media files are made once, before the first round, so that no round includes the work
    // of ffmpeg.
    Round(Venue& venue, Student& student) : venue_(venue), student_(student) {
        makeMedia(FILM, FileType::VIDEO, "-f lavfi -i testsrc2=size=640x360:rate=15 -f lavfi -i sine=440 -t 4");
        makeMedia(SONG, FileType::AUDIO, "-f lavfi -i sine=660 -t 4");
    }

    // Every round does the same things with the same document and media, so growth from one round
    // to the next doesn't come from new content.
    void play() {
        streamsOffAndOn();
        student_.switchOnMicrophoneAndCamera();
        runFor(2s);
        student_.switchOffMicrophoneAndCamera();
        showDocument(FIRST_DOCUMENT);
        intoGroupsAndBack();
        playMedia(FILM);
        playMedia(SONG);
    }

    /// A document of five pages, shown page by page, closed and removed.
    void showDocument(int id) {
        Classroom& classroom = venue_.lesson.classroom;
        // True only the first time an id is shown: later rounds reuse the pages that nginx already
        // serves.
        if (servedDocuments_.insert(id).second) {
            for (int page = 0; page < PAGES; ++page)
                venue_.lesson.nginx.serve(concat(Lesson::FILES, Lesson::SESSION_ID, "/doc", id, "/", page, ".jpg"),
                                          pageFile(id, page));
        }
        // The file is removed again below, so the same id can be added afresh in the next round.
        classroom.addFile({.id = id,
                           .type = FileType::PDF,
                           .name = concat("lesson", id, ".pdf"),
                           .path = concat("doc", id, "/file.jpg"),
                           .pageCount = PAGES});
        classroom.switchTab(TopTabType::TAB_DOCUMENT);
        classroom.showDocument(id, FileStatus::OPEN);
        runFor(500ms);
        // Opening is followed by orders for pages 1 to 4. With the pauses, a document takes 500 +
        // 4 × 400 + 300 ms, or 2.4 s.
        for (int page = 1; page < PAGES; ++page) {
            classroom.showDocument(id, FileStatus::SYNC, page);
            runFor(400ms);
        }
        classroom.showDocument(id, FileStatus::CLOSE);
        classroom.removeFile(id);
        runFor(300ms);
    }

private:
    void makeMedia(int id, FileType type, const QString& recipe) {
        const SharedFile file = mediaFile(id, type, concat("media", id));
        // The recipe holds the inputs and their length, and the output options must come after it
        // and before the playlist's path.
        runFfmpeg(recipe + HLS_OUTPUT + " -preset ultrafast", playlistFile(venue_.lesson.nginx, Lesson::MEDIA, file));
        media_.emplace(id, file);
    }

    /// The teacher's and a classmate's streams end, and new ones begin.
    void streamsOffAndOn() {
        // Ends with the teacher's camera and voice on and Mia's voice off, so each later round
        // starts from the same state.
        Lesson& lesson = venue_.lesson;
        lesson.switchCamera(TEACHER, false);
        lesson.switchVoice(TEACHER, false);
        lesson.switchVoice(MIA, true);
        runFor(1s);
        lesson.switchVoice(MIA, false);
        lesson.switchCamera(TEACHER, true);
        lesson.switchVoice(TEACHER, true);
        runFor(1s);
    }

    void intoGroupsAndBack() {
        Classroom& classroom = venue_.lesson.classroom;
        // The groups are set before the mode that uses them, and emptied before the return to the
        // ordinary session.
        classroom.regroup({{LILY, STUDENT, MAX, EMMA, NOAH}, {MIA, LEO, ZOE, FINN, OSCAR}, {SAM, RUBY, IVY, BEN}});
        classroom.changeSessionMode(SessionMode::SESSION_DISCUSSION);
        runFor(3s);
        classroom.regroup({});
        classroom.changeSessionMode(SessionMode::SESSION_ON);
        runFor(1s);
    }

    void playMedia(int id) {
        Classroom& classroom = venue_.lesson.classroom;
        // Throws for an id that the constructor has not prepared.
        classroom.addFile(media_.at(id));
        classroom.switchTab(TopTabType::TAB_MEIDA);
        classroom.showMedia(id, MediaStatus::MEDIA_PLAY);
        // Shorter than the 4 s of the media, so closing interrupts a stream that has not yet
        // reached its end.
        runFor(3s);
        classroom.showMedia(id, MediaStatus::MEDIA_CLOSE);
        classroom.removeFile(id);
        // Back to the documents, so that the next medium switches tabs again.
        classroom.switchTab(TopTabType::TAB_DOCUMENT);
        runFor(500ms);
    }

    Venue& venue_;
    Student& student_;
    std::map<int, SharedFile> media_;
    // Ids of the documents whose pages nginx already has.
    std::set<int> servedDocuments_;
};

// Plays the rounds with a reading after each, then shows a run of new documents and takes one last
// reading. The round refers to the venue and the student, so it must be declared after them.
void longClass(benchmark::State& state) {
    for (auto _ : state) {
        Venue venue;
        Student student{venue, {.ownMicrophone = true}};
        Round round{venue, student};
        // Stores each reading as `when` plus a suffix, such as "round2_threads"; figures() builds
        // the same names, so both must change together.
        const auto note = [&](const std::string& when) {
            const Descriptors descriptors{student.processId(), venue.lesson.nginx.rtmpPort()};
            state.counters[when + "_resident_MB"] = student.megabytes("VmRSS");
            state.counters[when + "_own_MB"] = student.megabytes("RssAnon");
            state.counters[when + "_threads"] = student.statusField("Threads");
            state.counters[when + "_descriptors"] = descriptors.all;
            state.counters[when + "_sockets"] = descriptors.sockets;
            state.counters[when + "_streams"] = descriptors.toPort;
            // The counters give only the number of threads; the names in the log show which ones
            // came or went.
            qInfo("%s: %s", when.c_str(), qPrintable(threadsOf(student.processId())));
        };
        for (int number = 1; number <= ROUNDS; ++number) {
            round.play();
            // Lets threads that have been asked to end, and pools that wait a while, finish.
            runFor(2s);
            note(concat("round", number).toStdString());
        }
        // Each of these documents is new to the client, unlike the one in the rounds, so this
        // shows what it keeps of pages that it has closed.
        for (int id = FIRST_DOCUMENT + 1; id <= FIRST_DOCUMENT + DOCUMENTS; ++id)
            round.showDocument(id);
        runFor(2s);
        note("documents");
    }
}
// A second iteration would overwrite the counters of the first.
BENCHMARK(longClass)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

// Compares readings within one run. Starting from round 2 leaves out whatever the first two rounds
// add once and for all.
std::vector<Figure> figures(const Results& results) {
    const auto at = [&](const QString& when, const QString& what) {
        return results.counter("longClass", concat(when, "_", what).toStdString());
    };
    const QString last = concat("round", ROUNDS);
    // Negative if the value fell, which a limit of 0 also accepts: 40 threads after round 2 and 39
    // after round 8 give -1.
    const auto growth = [&](const QString& what) { return at(last, what) - at("round2", what); };
    const QString against = concat(", round ", ROUNDS, " against round 2");
    return {
        {"Long class: resident memory after round 2", at("round2", "resident_MB"), AT_MOST, 165, "MB"},
        {"Long class: resident memory" + against, growth("resident_MB"), AT_MOST, 5, "MB"},
        {"Long class: threads" + against, growth("threads"), AT_MOST, 0},
        {"Long class: descriptors" + against, growth("descriptors"), AT_MOST, 0},
        {"Long class: streams open at nginx" + against, growth("streams"), AT_MOST, 0},
        {concat("Long class: what ", DOCUMENTS, " documents leave"),
         at("documents", "resident_MB") - at(last, "resident_MB"), AT_MOST,
         static_cast<double>(ResModel::KEPT_BYTES >> 20), "MB"},
    };
}

} // namespace velquo::bench
