// Films that cannot be played, in the real program: the memory that they take, how soon the student hears of them, and
// what they leave once closed. The figures are the process's resident memory (VmRSS).

#include "bench/support/Figures.h"
#include "bench/support/Student.h"
#include "rehearsal/Files.h"
#include "rehearsal/Playlists.h"
#include "rehearsal/lesson/ChildProcess.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

namespace velquo::bench {
namespace {

using namespace rehearsal;

constexpr int FILM = 950;
/// Longer than the client may take to give a film up.
constexpr Seconds WATCHED = 20s;
/// The client logs the player's error as it raises the alert.
const QRegularExpression ERROR_LOG{"^error:", QRegularExpression::MultilineOption};

QByteArray masterOf(const QString& variant) {
    return ("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=100000\n" + variant + "\n").toUtf8();
}

/// Two seconds of a small film as one segment beside the playlist, and a playlist that names it 100,000 times. Its
/// time stamps begin again with each repetition.
QByteArray countlessSegments(const QString& folder) {
    runFfmpeg(QString("-f lavfi -i color=teal:320x180:30 -f lavfi -i sine -t 2") + HLS_OUTPUT, folder + "/piece.m3u8");
    QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXT-X-PLAYLIST-TYPE:VOD\n";
    for (int count = 0; count < 100'000; ++count)
        playlist += "#EXTINF:2,\npiece0.ts\n";
    return playlist + "#EXT-X-ENDLIST\n";
}

/// The teacher shows a film whose playlist is made by `write` in the film's folder, and closes it once the student has
/// been told that it cannot be played, or after `shown`.
void showFilm(benchmark::State& state, const std::function<QByteArray(const QString& folder)>& write, Seconds shown) {
    for (auto _ : state) {
        Venue venue;
        Student student{venue};
        Classroom& classroom = venue.lesson.classroom;
        const SharedFile file = mediaFile(FILM, FileType::VIDEO, "Film");
        const QString playlist = playlistFile(venue.lesson.nginx, Lesson::MEDIA, file);
        writeFile(playlist, write(QFileInfo(playlist).path()));
        classroom.addFile(file);
        classroom.switchTab(TopTabType::TAB_MEIDA);
        runFor(3s);

        const double before = student.megabytes("VmRSS");
        double highest = before;
        std::ignore = student.takeLog();
        classroom.showMedia(FILM, MediaStatus::MEDIA_PLAY);
        const Milliseconds start = now();
        QString log;
        while (now() - start < shown && !log.contains(ERROR_LOG)) {
            runFor(100ms);
            highest = std::max(highest, student.megabytes("VmRSS"));
            log += student.takeLog();
        }
        state.counters["alert_s"] = log.contains(ERROR_LOG) ? Seconds(now() - start).count() : NAN;
        state.counters["growth_MB"] = highest - before;
        classroom.showMedia(FILM, MediaStatus::MEDIA_CLOSE);
        runFor(3s);
        state.counters["left_MB"] = student.megabytes("VmRSS") - before;
    }
}

void playlistNamingItself(benchmark::State& state) {
    showFilm(state, [](const QString&) { return masterOf("playlist.m3u8"); }, WATCHED);
}

void loopOfVariants(benchmark::State& state) {
    showFilm(
        state,
        [](const QString& folder) {
            writeFile(folder + "/other.m3u8", masterOf("playlist.m3u8"));
            return masterOf("other.m3u8");
        },
        WATCHED);
}

/// Closed while it still plays.
void countlessSegmentsClosed(benchmark::State& state) {
    showFilm(state, countlessSegments, 8s);
}

BENCHMARK(playlistNamingItself)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(loopOfVariants)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(countlessSegmentsClosed)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

std::vector<Figure> figures(const Results& results) {
    const auto worstLoop = [&](const char* counter) {
        return highestOf(
            {results.counter("playlistNamingItself", counter), results.counter("loopOfVariants", counter)});
    };
    return {
        {"Looping playlist: resident growth", worstLoop("growth_MB"), AT_MOST, 50, "MB"},
        {"Looping playlist: alert after", worstLoop("alert_s"), AT_MOST, 15, "s"},
        {"Looping playlist: left after closing", worstLoop("left_MB"), AT_MOST, 30, "MB"},
        {"100,000 segments: resident growth", results.counter("countlessSegmentsClosed", "growth_MB"), AT_MOST, 50,
         "MB"},
        {"100,000 segments: left after closing", results.counter("countlessSegmentsClosed", "left_MB"), AT_MOST, 30,
         "MB"},
    };
}

} // namespace velquo::bench
