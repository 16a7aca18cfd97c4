/*
 * Runs a rehearsal from the command line: it reads the options, sets up a lesson, starts the
 * client and plays the scenes once the client is in the class. Without a display the process first
 * replaces itself with one under xvfb-run, before any server has been started. From then on the Qt
 * event loop drives everything, and the client's end, a signal or a finished screenshot stops it.
 * Errors before the loop travel as exceptions to runProgram(), while those inside it become exit
 * codes.
 */
#include "platform/base/Concat.h"
#include "rehearsal/lesson/Pad.h"
#include "rehearsal/scenes/Script.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iostream>

namespace velquo::rehearsal {
namespace {

constexpr auto USAGE = R"(Usage: velquo-rehearsal [OPTION]...

Holds a class on this computer and joins it as a student. Closing the window ends it.
Without a display it runs on a virtual one and saves a screenshot.

  --size 1|2         The size class: a window of 1024 x 768 or 2048 x 1536.
  --language cn|en   The language of the screen. The teacher speaks English.
  --scene NAME       Start the script at this scene.
  --portal           Start at the portal page instead of in the class.
  --own-devices      Use this computer's camera and microphone.
  --log              Show the client's log.
  --screenshot FILE  Save a picture of the display and end.
  --after SECONDS    When to take it, counted from the start of the script.
  --help             Show this text.

Scenes:
)";

constexpr auto DEFAULT_SCREENSHOT_TIME = "12";
// How long a run that takes a screenshot waits for the client to enter the class.
constexpr auto ENTRY_LIMIT = 60s;
constexpr qint64 KEPT_LOG_BYTES = 4000;

struct Options {
    Pad::Options pad;
    Language language = Language::CHINESE;
    // This points into the list that script() returns, so the list has to outlive the options.
    const Scene* firstScene = &script().front();
    bool showsLog = false;
    QString screenshot;
    Seconds screenshotTime{};
};

void showHelp() {
    std::cout << USAGE;
    for (const Scene& scene : script())
        std::cout << "  " << qPrintable(QString{scene.name}.leftJustified(19)) << scene.summary << '\n';
}

// The exception ends in runProgram(), which prints the message and returns a failure.
[[noreturn]] void refuse(const QString& mistake) {
    throw std::runtime_error(mistake.toStdString() + " Try --help.");
}

/// Nothing when only the help was asked for.
std::optional<Options> readOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({{"size", "", "N", "1"},
                       {"language", "", "NAME", "cn"},
                       {"scene", "", "NAME", script().front().name},
                       {"screenshot", "", "FILE"},
                       {"after", "", "SECONDS", DEFAULT_SCREENSHOT_TIME}});
    for (const char* flag : {"portal", "own-devices", "log", "help"})
        parser.addOption(QCommandLineOption{flag});
    // Unlike process(), parse() neither prints nor exits, so mistakes take the same way out as
    // other errors.
    if (!parser.parse(arguments))
        refuse(parser.errorText());
    // Help comes before the checks below, so it is shown even next to a wrong value.
    if (parser.isSet("help"))
        return std::nullopt;

    const QString size = parser.value("size");
    const QString language = parser.value("language");
    const auto scene = std::ranges::find(script(), parser.value("scene"), &Scene::name);
    if (!parser.positionalArguments().isEmpty())
        refuse("Unknown argument '" + parser.positionalArguments().front() + "'.");
    // The text itself is compared, so the conversion to a number further down cannot fail.
    if (size != "1" && size != "2")
        refuse("There is no size class " + size + ".");
    if (language != "cn" && language != "en")
        refuse("There is no language '" + language + "'.");
    if (scene == script().end())
        refuse("There is no scene '" + parser.value("scene") + "'.");

    return Options{.pad = {.sizeClass = size.toInt(),
                           .viaPortal = parser.isSet("portal"),
                           .ownDevices = parser.isSet("own-devices")},
                   .language = language == "cn" ? Language::CHINESE : Language::ENGLISH,
                   .firstScene = &*scene,
                   .showsLog = parser.isSet("log"),
                   .screenshot = parser.value("screenshot"),
                   .screenshotTime = Seconds{parser.value("after").toDouble()}};
}

bool hasDisplay() {
    // X11 or Wayland will do. A variable that is set but empty counts as missing.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

/// Replaces this process by one that has a virtual display and takes a screenshot.
[[noreturn]] void restartOnVirtualDisplay(QStringList arguments, const Options& options) {
    // Nobody can see or close a window on a virtual display, so the new process needs the option
    // to come to an end. A path given by the user is kept.
    if (options.screenshot.isEmpty())
        arguments << "--screenshot" << QCoreApplication::applicationDirPath() + "/rehearsal.png";
    // The virtual screen is as large as the client's window: size class 2 gives "2048x1536x24".
    // With -a, xvfb-run looks for a free display number. The old arguments begin with this
    // program's own name, so they form the command that it runs.
    const QSize screen = Pad::screenOf(options.pad.sizeClass);
    arguments = QStringList{"xvfb-run", "-a", "-s", concat("-screen 0 ", screen.width(), "x", screen.height(), "x24")} +
                arguments;

    // The words own the bytes that the pointers refer to, so the list must stay alive and
    // unchanged until execvp() is called.
    QByteArrayList words;
    for (const QString& argument : arguments)
        words.append(argument.toLocal8Bit());
    std::vector<char*> pointers;
    for (QByteArray& word : words)
        pointers.push_back(word.data());
    // execvp() finds the end of the arguments by a null pointer.
    pointers.push_back(nullptr);
    // On success this call does not return, so the next line is reached only if it fails.
    execvp(pointers.front(), pointers.data());
    throw std::runtime_error("There is no display, and xvfb-run cannot be started.");
}

void saveScreenshotAndQuit(const QString& path) {
    // This runs from the event loop, through which no exception may pass, so a failure becomes a
    // warning and an exit code.
    try {
        runFfmpeg("-f x11grab -draw_mouse 0 -i " + qEnvironmentVariable("DISPLAY") + " -frames:v 1 -update 1", path);
        qInfo("Saved a screenshot of the class as %s", qPrintable(QDir{}.absoluteFilePath(path)));
        QCoreApplication::quit();
    } catch (const std::runtime_error& failure) {
        qWarning("%s", failure.what());
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

/// Ends the event loop on Ctrl+C or a request to terminate, so that the temporary folders are removed.
void quitOnSignals(QTimer& poll) {
    // A signal handler may do very little, and quitting Qt is not among it. It just sets this
    // flag, which the timer checks ten times a second. The flag is static because a handler cannot
    // capture anything.
    static volatile std::sig_atomic_t isSignalled = 0;
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { isSignalled = 1; });
    poll.callOnTimeout([] {
        if (isSignalled)
            QCoreApplication::quit();
    });
    poll.start(100ms);
}

/// Ends the event loop with the client. Its log is shown on request, and its last lines if it fails.
void watch(QProcess& client, bool showsLog) {
    QObject::connect(&client, &QProcess::readyReadStandardError, [&client, showsLog] {
        if (showsLog)
            std::cerr << client.readAll().toStdString();
        else
            client.skip(std::max(qint64{0}, client.bytesAvailable() - KEPT_LOG_BYTES));
    });
    QObject::connect(&client, &QProcess::finished, [&client](int code, QProcess::ExitStatus status) {
        // The exit code means nothing after a crash, so the status is checked too.
        const bool hasFailed = code != 0 || status == QProcess::CrashExit;
        if (hasFailed)
            std::cerr << client.readAll().toStdString() << "velquo-rehearsal: The client has failed.\n";
        QCoreApplication::exit(hasFailed ? EXIT_FAILURE : EXIT_SUCCESS);
    });
}

// The order of the locals matters: the pad is destroyed before the lesson, so the client goes
// before the servers it talks to. The callbacks below refer to these locals, which live until the
// event loop has ended.
int rehearse(const Options& options) {
    QTimer signalPoll;
    quitOnSignals(signalPoll);
    Lesson lesson(options.language);
    Pad pad(lesson, QCoreApplication::applicationDirPath(), options.pad);
    watch(pad.process(), options.showsLog);

    bool hasBegun = false;
    const auto begin = [&] {
        // The script must start once, although entering can be reported again and the timer below
        // may call this as well.
        if (std::exchange(hasBegun, true))
            return;
        playFrom(lesson, *options.firstScene);
        // The delay starts here and not at the launch, so a slow client does not shift the picture
        // within the script.
        if (!options.screenshot.isEmpty())
            lesson.after(options.screenshotTime, [&] { saveScreenshotAndQuit(options.screenshot); });
    };
    lesson.classroom.onEntered = begin;
    if (!options.screenshot.isEmpty()) {
        // Nobody is there to tap the portal's button or to notice a client that is stuck.
        lesson.after(options.pad.viaPortal ? 0s : ENTRY_LIMIT, [&] {
            if (options.pad.viaPortal)
                return begin();
            if (!hasBegun) {
                qWarning("velquo-rehearsal: The client has not got into the class.");
                QCoreApplication::exit(EXIT_FAILURE);
            }
        });
    }
    return QCoreApplication::exec();
}

int runProgram(int argc, char** argv) {
    // The arguments are saved for readOptions(), since Qt gets a list of its own below that holds
    // none of the user's options.
    const QStringList arguments{argv, argv + argc};
    // The rehearsal only draws into pictures; the window is the client's.
    QByteArray option = "-platform", platform = "offscreen";
    // QGuiApplication keeps referring to the count and the array, so both must outlive it, as must
    // the two byte arrays.
    char* applicationArguments[] = {argv[0], option.data(), platform.data(), nullptr};
    int applicationArgumentCount = 3;
    const QGuiApplication application(applicationArgumentCount, applicationArguments);

    try {
        const auto options = readOptions(arguments);
        if (!options) {
            showHelp();
            return EXIT_SUCCESS;
        }
        if (!hasDisplay())
            restartOnVirtualDisplay(arguments, *options);
        return rehearse(*options);
    } catch (const std::exception& failure) {
        std::cerr << "velquo-rehearsal: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace velquo::rehearsal

int main(int argc, char** argv) {
    return velquo::rehearsal::runProgram(argc, argv);
}
