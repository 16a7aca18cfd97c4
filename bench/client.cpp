// The real program in a real window, in the rehearsal's class, watched from outside.

#include "bench/support/Figures.h"
#include "bench/support/Measuring.h"
#include "bench/support/WindowPinger.h"
#include "platform/base/Concat.h"
#include "rehearsal/ChatLine.h"
#include "rehearsal/lesson/Pad.h"
#include "rehearsal/scenes/Script.h"
#include "support/SoundServer.h"
#include "support/VirtualScreen.h"
#include "support/Waiting.h"

#include <QFile>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <future>
#include <thread>

namespace velquo::bench {
namespace {

using namespace rehearsal;

constexpr QPoint CHAT_BUTTON{893, 32}, USER_LIST_BUTTON{32, 86}, ACCEPT_CAMERA{671, 464}, MICROPHONE_SWITCH{90, 421};

void await(const char* what, const std::function<bool()>& condition) {
    if (!test::waitUntil(condition))
        throw std::runtime_error(std::string("Waited in vain for ") + what);
}

/// What surrounds the client: a screen, a loudspeaker and a microphone that hears it, and a class.
struct Venue {
    /// Gives the teacher's streams time to start.
    Venue() { runFor(1s); }

    test::VirtualScreen screen;
    test::SoundServer sound;
    Lesson lesson;
};

/// A client that has been launched by address and is live in the class.
class Student {
public:
    explicit Student(Venue& venue, Pad::Options options = {.ownDevices = true}) : venue_(venue) {
        options.environment = venue.screen.environment();
        bool hasEntered = false;
        venue.lesson.classroom.onEntered = [&] { hasEntered = true; };
        pad_.emplace(venue.lesson, VELQUO_BUILD_DIR, options);
        const Milliseconds start = now();
        await("the entry", [&] { return hasEntered; });
        venue.lesson.classroom.onEntered = {};

        // One turn of its event loop each to take the last answer, to paint the stage and to show it.
        test::settle();
        pinger_.emplace(options.environment.value("DISPLAY"));
        for (int turn = 0; turn < 3; ++turn)
            pinger_->ping();
        launchTime = now() - start;
        clock_getcpuclockid(static_cast<pid_t>(pad_->process().processId()), &clock_);
    }

    [[nodiscard]] Seconds cpuTime() const { return bench::cpuTime(clock_); }

    /// Of all its threads over the coming time.
    [[nodiscard]] double corePercent(Seconds time) const {
        const Seconds before = cpuTime();
        runFor(time);
        return 100 * (cpuTime() - before) / time;
    }

    /// A size from the kernel's status of the process.
    [[nodiscard]] double megabytes(const QString& field) {
        QFile status{concat("/proc/", pad_->process().processId(), "/status")};
        status.open(QIODevice::ReadOnly);
        return QRegularExpression{field + R"(:\s*(\d+))"}.match(QString{status.readAll()}).captured(1).toDouble() /
               1024;
    }

    /// The longest that the window leaves a ping unanswered while `action` runs, and for a moment after it.
    Milliseconds longestStall(const std::function<void()>& action) {
        std::packaged_task watch{[this](const std::stop_token& stop) {
            Seconds longest{};
            for (; !stop.stop_requested(); std::this_thread::sleep_for(1ms))
                longest = std::max(longest, pinger_->ping());
            return longest;
        }};
        auto longest = watch.get_future();
        {
            const std::jthread watcher{std::move(watch)};
            action();
            runFor(1s);
        }
        return longest.get();
    }

    void switchOnMicrophoneAndCamera() {
        Classroom& classroom = venue_.lesson.classroom;
        classroom.setRight(STUDENT, UserAuthType::SPEAK, true);
        runFor(1s);
        venue_.screen.click(MICROPHONE_SWITCH);
        await("the microphone", [&] { return classroom.users.at(STUDENT).isSpeaking; });
        classroom.setRight(STUDENT, UserAuthType::CAMERA, true);
        runFor(1s);
        venue_.screen.click(ACCEPT_CAMERA);
        await("the camera", [&] { return classroom.users.at(STUDENT).isOnCamera; });
    }

    Milliseconds launchTime{};

private:
    Venue& venue_;
    std::optional<Pad> pad_;
    std::optional<WindowPinger> pinger_;
    clockid_t clock_{};
};

void launch(benchmark::State& state) {
    for (auto _ : state) {
        Venue venue;
        std::vector<double> times, costs;
        while (times.size() < 9) {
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
        state.counters["resident_MB"] = student.megabytes("VmRSS");
        state.counters["own_MB"] = student.megabytes("RssAnon");
    }
}

void quietClass(benchmark::State& state) {
    for (auto _ : state) {
        Venue venue;
        venue.lesson.switchVoice(TEACHER, false);
        venue.lesson.switchCamera(TEACHER, false);
        const Student student{venue};
        // The notice of the own entry scrolls by first.
        runFor(8s);
        state.counters["core_percent"] = student.corePercent(5s);
    }
}

/// The teacher's video, two voices, the own camera and microphone, and slides that turn.
void busyClass(benchmark::State& state) {
    for (auto _ : state) {
        Venue venue;
        Student student{venue, {.ownMicrophone = true}};
        student.switchOnMicrophoneAndCamera();
        venue.lesson.switchVoice(MIA, true);
        std::ranges::find(script(), QString{"slides"}, &Scene::name)->play(venue.lesson);
        venue.lesson.say(MIA, QString{"I know them all, and I can say them in order. "}.repeated(6));
        runFor(3s);
        state.counters["core_percent"] = student.corePercent(10s);
        state.counters["resident_MB"] = student.megabytes("VmRSS");
    }
}

void classOf200(benchmark::State& state) {
    for (auto _ : state) {
        Venue venue;
        Classroom& classroom = venue.lesson.classroom;
        std::vector<int> crowd;
        while (classroom.users.size() < 199) {
            crowd.push_back(100 + static_cast<int>(crowd.size()));
            classroom.join({.id = crowd.back()});
        }
        Student student{venue};
        runFor(1s);

        const auto watch = [&](const std::string& name, const std::function<void()>& action) {
            const double stall = state.counters[name + "_ms"] = student.longestStall(action).count();
            state.counters["worst_ms"] = std::max<double>(state.counters["worst_ms"], stall);
        };
        const auto inTurn = [&](const std::function<void(int)>& act) {
            for (const int userId : crowd) {
                act(userId);
                runFor(10ms);
            }
        };
        watch("open_list", [&] { venue.screen.click(USER_LIST_BUTTON); });
        watch("scroll_list", [&] { venue.screen.drag({90, 600}, {90, 200}); });
        watch("hands", [&] { inTurn([&](int userId) { classroom.setHand(userId, true); }); });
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
            for (const int userId : crowd)
                groups[userId % groups.size()].push_back(userId);
            groups.front().push_back(STUDENT);
            classroom.regroup(groups);
        });
        watch("out_of_groups", [&] { classroom.regroup({}); });
    }
}

BENCHMARK(launch)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(classWithVideo)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(quietClass)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(busyClass)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(classOf200)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

std::vector<Figure> figures(const Results& results) {
    return {
        {"Launch to a live classroom", results.counter("launch", "median_ms"), AT_MOST, 350, "ms"},
        {"Class with video: resident memory", results.counter("classWithVideo", "resident_MB"), AT_MOST, 110, "MB"},
        {"Quiet class: share of a core", results.counter("quietClass", "core_percent"), AT_MOST, 1, "%"},
        {"Busy class: share of a core", results.counter("busyClass", "core_percent"), AT_MOST, 15, "%"},
        {"Class of 200: longest stall", results.counter("classOf200", "worst_ms"), AT_MOST, 16, "ms"},
    };
}

} // namespace velquo::bench
