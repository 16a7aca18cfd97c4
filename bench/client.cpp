// The real program in a real window, in the rehearsal's class, watched from outside.

#include "bench/support/Figures.h"
#include "bench/support/Student.h"
#include "rehearsal/ChatLine.h"
#include "rehearsal/scenes/Script.h"

#include <benchmark/benchmark.h>

namespace velquo::bench {
namespace {

using namespace rehearsal;

constexpr QPoint CHAT_BUTTON{893, 32}, USER_LIST_BUTTON{32, 86};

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
