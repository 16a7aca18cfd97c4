/*
 * Launches the client into the venue's class and handles it from outside, by clicks on the virtual
 * screen, rights set in the classroom and pings to its window. The constructor waits for the entry
 * before it makes the pinger, which needs a visible window to find. `StallWatch` pings on a thread
 * of its own, and so leaves the caller's thread to run the action and its event loop. It borrows
 * the student's pinger, so nothing else may ping while a watch is running.
 */
#include "bench/support/Student.h"

#include "platform/base/Concat.h"
#include "support/Waiting.h"

#include <QFile>
#include <QRegularExpression>

namespace velquo::bench {
namespace {

using namespace rehearsal;

// The two switches are here while no own video shows. With it they are lower: the camera's is then
// at 481 + 178 = 659.
constexpr QPoint ACCEPT_CAMERA{671, 464}, MICROPHONE_SWITCH{90, 421}, CAMERA_SWITCH{90, 481};
/// How far the own video, which the card above the own card shows, pushes the own card down.
constexpr QPoint BELOW_OWN_VIDEO{0, 178};

} // namespace

void await(const char* what, const std::function<bool()>& condition) {
    if (!test::waitUntil(condition))
        throw std::runtime_error(std::string("Waited in vain for ") + what);
}

StallWatch::StallWatch(WindowPinger& pinger) {
    // The packaged task hands an exception from `ping` to the future, and `longest` rethrows it.
    // Thrown out of a bare thread, it would end the program.
    std::packaged_task watch{[&pinger](const std::stop_token& stop) {
        Seconds longest{};
        // A stop takes effect between pings, so a stall that is still going on at that moment is
        // counted to its end.
        for (; !stop.stop_requested(); std::this_thread::sleep_for(1ms))
            longest = std::max(longest, pinger.ping());
        return longest;
    }};
    longest_ = watch.get_future();
    watcher_ = std::jthread{std::move(watch)};
}

StallWatch::~StallWatch() {
    watcher_.request_stop();
}

// Can be called once: a second `join` or `get` throws.
Milliseconds StallWatch::longest() {
    watcher_.request_stop();
    watcher_.join();
    return longest_.get();
}

Student::Student(Venue& venue, Pad::Options options) : venue_(venue) {
    options.environment = venue.screen.environment();
    bool hasEntered = false;
    // Set before the launch, so that the entry cannot be missed. It refers to a local variable,
    // and is cleared once the entry has come.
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
    // The clock of the process covers all its threads.
    clock_getcpuclockid(static_cast<pid_t>(processId()), &clock_);
}

double Student::corePercent(Seconds time) const {
    const Seconds before = cpuTime();
    runFor(time);
    // Half a second of processor time in 2 s gives 25. Several busy threads can exceed 100.
    return 100 * (cpuTime() - before) / time;
}

double Student::statusField(const QString& field) {
    QFile status{concat("/proc/", processId(), "/status")};
    status.open(QIODevice::ReadOnly);
    // "VmRSS:   20480 kB" gives 20480, which `megabytes` turns into 20. A field that is not found
    // gives 0.
    return QRegularExpression{field + R"(:\s*(\d+))"}.match(QString{status.readAll()}).captured(1).toDouble();
}

QString Student::takeLog() {
    return QString::fromUtf8(pad_->process().readAllStandardError());
}

Milliseconds Student::longestStall(const std::function<void()>& action) {
    StallWatch watch{*pinger_};
    action();
    // Catches a stall that the action sets off but that begins only after it has returned.
    runFor(1s);
    return watch.longest();
}

void Student::switchOnMicrophoneAndCamera() {
    Classroom& classroom = venue_.lesson.classroom;
    classroom.setRight(STUDENT, UserAuthType::SPEAK, true);
    // The client gets a second to act on the new right before its switch is clicked.
    runFor(1s);
    venue_.screen.click(MICROPHONE_SWITCH);
    await("the microphone", [&] { return classroom.users.at(STUDENT).isSpeaking; });
    classroom.setRight(STUDENT, UserAuthType::CAMERA, true);
    runFor(1s);
    venue_.screen.click(ACCEPT_CAMERA);
    await("the camera", [&] { return classroom.users.at(STUDENT).isOnCamera; });
}

void Student::switchOffMicrophoneAndCamera() {
    Classroom& classroom = venue_.lesson.classroom;
    const Attendee& student = classroom.users.at(STUDENT);
    // The camera is still on at both clicks, so both need the offset. Switching it off first would
    // move the microphone's switch.
    venue_.screen.click(MICROPHONE_SWITCH + BELOW_OWN_VIDEO);
    await("the microphone's end", [&] { return !student.isSpeaking; });
    venue_.screen.click(CAMERA_SWITCH + BELOW_OWN_VIDEO);
    await("the camera's end", [&] { return !student.isOnCamera; });
    classroom.setRight(STUDENT, UserAuthType::CAMERA, false);
    classroom.setRight(STUDENT, UserAuthType::SPEAK, false);
    runFor(1s);
}

} // namespace velquo::bench
