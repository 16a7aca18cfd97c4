// The real program in a real window, in the rehearsal's class, watched from outside.

#include "bench/support/FfmpegWork.h"
#include "bench/support/Figures.h"
#include "bench/support/Student.h"
#include "platform/base/Concat.h"
#include "rehearsal/ChatLine.h"
#include "rehearsal/scenes/Script.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace velquo::bench {
namespace {

using namespace rehearsal;

// Positions on the venue's screen that `classOf200` clicks. They must follow the client's layout,
// since nothing looks the buttons up.
constexpr QPoint CHAT_BUTTON{893, 32}, USER_LIST_BUTTON{32, 86};

// Launches the client nine times in one venue. The first launch is reported apart; the median is
// the fifth of the sorted times, so a single slow launch does not move it.
void launch(benchmark::State& state) {
    for (auto _ : state) {
        Venue venue;
        std::vector<double> times, costs;
        while (times.size() < 9) {
            // Lives for one round, so each client is gone before the next is launched.
            const Student student{venue};
            times.push_back(student.launchTime.count());
            costs.push_back(student.cpuTime() / 1ms);
        }
        state.counters["first_ms"] = times.front();
        state.counters["median_ms"] = median(times);
        state.counters["cpu_ms"] = median(costs);
    }
}

void classWithVideo(benchmark::State& state) {
    for (auto _ : state) {
        Venue venue;
        Student student{venue};
        venue.lesson.say(TEACHER, "Hello everyone, and welcome! Today we will travel through our solar system.");
        state.counters["core_percent"] = student.corePercent(5s);
        // VmRSS counts all resident pages, RssAnon only those that no file backs, which leaves out
        // the code of libraries. Both are read after the 5 s above, with the video already
        // playing.
        state.counters["resident_MB"] = student.megabytes("VmRSS");
        state.counters["own_MB"] = student.megabytes("RssAnon");
    }
}

void quietClass(benchmark::State& state) {
    for (auto _ : state) {
        Venue venue;
        // Voice and camera go off before the student enters, so the client never has the teacher's
        // media to play.
        venue.lesson.switchVoice(TEACHER, false);
        venue.lesson.switchCamera(TEACHER, false);
        const Student student{venue};
        // The notice of the own entry scrolls by first.
        runFor(8s);
        // At the limit of 1 % set below, these 5 s allow the client 50 ms of processor time.
        state.counters["core_percent"] = student.corePercent(5s);
    }
}

/// What the busy class's client does with its media, as ffmpeg does it: it plays the teacher's video at the size that
/// the teacher's card shows and the two voices into the loudspeaker, and publishes the own camera, from a file like
/// the client's, at the size, rate and quality that the class sets, shown on the own card, and the microphone.
class BusyClassMedia {
public:
    BusyClassMedia() { Performer::recordVideo(character(STUDENT).looks, cameraFile_); }

    // Has to come before `cpuTime`, which reads `work_` without checking that it is there.
    void start(const Lesson& lesson) { work_.emplace(arguments(lesson), "/dev/null"); }
    [[nodiscard]] Seconds cpuTime() const { return work_->cpuTime(); }

private:
    static constexpr QSize SHOWN{156, 156}, PUBLISHED{200, 200};
    // A key frame every 30 frames is one every 2 s at 15 frames a second.
    static constexpr int RATE = 15, QUALITY_SCALE = 8, KEY_FRAME_INTERVAL = 30;

    QString arguments(const Lesson& lesson) const {
        // Options in front of "-i" apply to that input alone. These keep ffmpeg from buffering the
        // live stream or probing it for long. The blank at the end separates one input from the
        // next.
        const auto played = [&](int userId, const char* media) {
            return concat("-rtmp_live live -rtmp_buffer 0 -probesize 32 -analyzeduration 0 -i ",
                          Lesson::streamUrl(lesson.nginx, userId, media), " ");
        };
        const auto scaled = [](QSize size) {
            return concat("scale=", size.width(), ":", size.height(), ":flags=bilinear");
        };
        // The filters and maps refer to inputs by position: 0 is the teacher's video, 1 and 2 are
        // the voices of the teacher and Mia, 3 is the camera file and 4 the microphone. Adding or
        // moving an input means renumbering them. "-re" reads the camera file at its own pace and
        // "-stream_loop -1" repeats it without end; otherwise ffmpeg would rush through it. The
        // last output names its format but no target; `start` passes "/dev/null" beside it.
        return concat(played(TEACHER, "video"), played(TEACHER, "audio"), played(MIA, "audio"),
                      "-re -stream_loop -1 -i ", cameraFile_,
                      " -f pulse -sample_rate 16000 -channels 1 -i microphone -filter_complex [0:v]", scaled(SHOWN),
                      ",format=bgra[teacher];[1:a][2:a]amix=inputs=2[voices];[3:v]fps=", RATE, ",", scaled(PUBLISHED),
                      ",split[camera][own];[own]", scaled(SHOWN),
                      ",format=bgra[preview] -map [teacher] -f null - -map [preview] -f null - ",
                      "-map [voices] -ar 48000 -ac 2 -f pulse -device loudspeaker voices ",
                      "-map [camera] -threads 1 -c:v flv -q:v ", QUALITY_SCALE, " -g ", KEY_FRAME_INTERVAL,
                      " -map 4:a -c:a libspeex -cbr_quality 6 -frames_per_packet 1 -flush_packets 1 -f flv");
    }

    // Declared first because `cameraFile_` is made from it, and so destroyed last, after the work
    // that reads the file.
    QTemporaryDir folder_;
    QString cameraFile_ = folder_.filePath("camera.flv");
    std::optional<FfmpegWork> work_;
};

/// The teacher's video, two voices, the own camera and microphone, and slides that turn.
void busyClass(benchmark::State& state) {
    for (auto _ : state) {
        // Records the camera file at once, before the client exists, so that this work stays out
        // of the measurement.
        BusyClassMedia ffmpeg;
        Venue venue;
        Student student{venue, {.ownMicrophone = true}};
        student.switchOnMicrophoneAndCamera();
        venue.lesson.switchVoice(MIA, true);
        // The result is used unchecked: the script must have a scene named "slides".
        std::ranges::find(script(), QString{"slides"}, &Scene::name)->play(venue.lesson);
        venue.lesson.say(MIA, QString{"I know them all, and I can say them in order. "}.repeated(6));
        ffmpeg.start(venue.lesson);
        // Lets the client and ffmpeg get past their start before either is measured.
        runFor(3s);
        // Read just before and just after the client's 10 s, so both are measured over the same
        // stretch and under the same load. If ffmpeg uses 1 s of processor time in it, that is 10
        // %; a client at 12 % then comes to 1.2 times ffmpeg.
        const Seconds ffmpegStart = ffmpeg.cpuTime();
        const double percent = state.counters["core_percent"] = student.corePercent(10s);
        const double ffmpegPercent = state.counters["ffmpeg_core_percent"] =
            100 * (ffmpeg.cpuTime() - ffmpegStart) / 10s;
        state.counters["vs_ffmpeg"] = percent / ffmpegPercent;
        state.counters["resident_MB"] = student.megabytes("VmRSS");
    }
}

void classOf200(benchmark::State& state) {
    for (auto _ : state) {
        Venue venue;
        Classroom& classroom = venue.lesson.classroom;
        std::vector<int> crowd;
        // Counts those who are in the class already, so the crowd is smaller than 199. The student
        // who enters below is the 200th.
        while (classroom.users.size() < 199) {
            crowd.push_back(100 + static_cast<int>(crowd.size()));
            classroom.join({.id = crowd.back()});
        }
        Student student{venue};
        runFor(1s);

        // Reports the longest stall of each step under its own name and keeps the highest in
        // "worst_ms", which starts at zero: stalls of 9, 14 and 11 ms leave 14.
        const auto watch = [&](const std::string& name, const std::function<void()>& action) {
            const double stall = state.counters[name + "_ms"] = student.longestStall(action).count();
            state.counters["worst_ms"] = std::max<double>(state.counters["worst_ms"], stall);
        };
        // The pause spreads the changes over time instead of delivering them in one burst. A crowd
        // of 190 takes at least 1.9 s.
        const auto inTurn = [&](const std::function<void(int)>& act) {
            for (const int userId : crowd) {
                act(userId);
                runFor(10ms);
            }
        };
        // The steps build on each other: the list has to be open before it can scroll, and the
        // chat before its lines can show.
        watch("open_list", [&] { venue.screen.click(USER_LIST_BUTTON); });
        watch("scroll_list", [&] { venue.screen.drag({90, 600}, {90, 200}); });
        watch("hands", [&] { inTurn([&](int userId) { classroom.setHand(userId, true); }); });
        // Nothing runs between leaving and joining, so the two changes follow each other directly.
        // Everyone is back afterwards, which the chat step needs to look up their names.
        watch("rejoin", [&] {
            inTurn([&](int userId) {
                classroom.dropOut(userId);
                classroom.join({.id = userId});
            });
        });
        watch("open_chat", [&] { venue.screen.click(CHAT_BUTTON); });
        watch("chat", [&] {
            inTurn([&](int userId) {
                const ChatLine line{userId, classroom.users.at(userId).nickName, "土星！我想看它的光环发送表情：色"};
                classroom.sendFrom(userId, ChatLine::ID, line.payload());
            });
        });
        watch("into_groups", [&] {
            std::vector<Classroom::Group> groups(20);
            // Deals the crowd out evenly, as its ids are consecutive: 100 goes to group 0, 119 to
            // group 19 and 120 to group 0 again.
            for (const int userId : crowd)
                groups[userId % groups.size()].push_back(userId);
            // The client's own user is grouped too, so the client itself has to change over.
            groups.front().push_back(STUDENT);
            classroom.regroup(groups);
        });
        watch("out_of_groups", [&] { classroom.regroup({}); });
    }
}

// Each benchmark runs once, because it does its own repeating and timing inside and reports
// through counters.
BENCHMARK(launch)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(classWithVideo)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(quietClass)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(busyClass)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(classOf200)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

// Judges the counters set above by name, so renaming a counter or a benchmark means changing it
// here too. "worst_ms" covers all steps of the class of 200, so one slow step is enough to miss
// the limit.
std::vector<Figure> figures(const Results& results) {
    return {
        {"Launch to a live classroom", results.counter("launch", "median_ms"), AT_MOST, 350, "ms"},
        {"Class with video: resident memory", results.counter("classWithVideo", "resident_MB"), AT_MOST, 110, "MB"},
        {"Quiet class: share of a core", results.counter("quietClass", "core_percent"), AT_MOST, 1, "%"},
        {"Busy class: share of a core", results.counter("busyClass", "core_percent"), AT_MOST, 15, "%"},
        {"Busy class, against ffmpeg doing its media work", results.counter("busyClass", "vs_ffmpeg"), AT_MOST, 1.5,
         "×"},
        {"Class of 200: longest stall", results.counter("classOf200", "worst_ms"), AT_MOST, 16, "ms"},
    };
}

} // namespace velquo::bench
