/*
 * Runs the client as a desktop program: parses the command line, reads the settings, checks that
 * there is something to open and that the assets exist, then shows the window and runs the event
 * loop. `runProgram` does what needs no window, and `runClient` does the rest with the settings
 * stored in `Settings::current()`. Failures found on the way are logged through `failWith` and
 * become the exit status.
 */
#include "app/startup/Main.h"

#include "app/ClientVersion.h"
#include "platform/base/Log.h"
#include "platform/device/DesktopSystem.h"
#include "platform/device/Settings.h"
#include "platform/display/Stage.h"
#include "platform/display/Window.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdlib>
#include <iostream>

namespace velquo {
namespace {

constexpr auto USAGE = R"(Usage: velquo-pad [--settings FILE] [lumoapp://KEY=VALUE&...]

Joins the class that the address names. Without an address, opens the portal.

  --settings FILE  Read this settings file instead of the user's own.
  --help           Show this text.
  --version        Show the version.
)";

// Returns the exit status, so that a caller can report and leave in one statement.
int failWith(const QString& message) {
    writeLog("velquo-pad: " + message);
    return EXIT_FAILURE;
}

Settings readSettings(const QCommandLineParser& commandLine) {
    if (commandLine.isSet("settings"))
        return Settings::read(commandLine.value("settings"));
    // The user's own file is optional, and defaults apply without it. A file named with
    // `--settings` is read without this check, so a wrong name is not silently replaced by the
    // defaults.
    return QFileInfo::exists(Settings::standardPath()) ? Settings::read(Settings::standardPath()) : Settings{};
}

int runClient(DesktopSystem& system, const QStringList& arguments) {
    const Settings& settings = Settings::current();
    if (arguments.isEmpty() && settings.portalSite.isEmpty())
        return failWith("nothing to open: give a lumoapp:// address, or set [portal] site in " +
                        Settings::standardPath());
    if (!QFileInfo::exists(settings.appFolder + "/assets"))
        return failWith("[app] folder: there are no assets in " + settings.appFolder);

    system.setIcon(settings.appFolder + "/velquo-pad.png");
    // The address is handed over before `Main` is put on the stage, because that is what starts
    // the client.
    system.invoke(arguments);
    const auto stage = make<Stage>(settings.screen);
    Window window(stage, "Velquo");
    const auto root = stage->addChild(make<Main>());
    window.show();
    const int status = system.run();
    // Done while the stage and the window still exist, since both are destroyed when this function
    // returns. The status of the event loop is kept aside until then.
    root->shutDown();
    return status;
}

int runProgram(int argc, char** argv) {
    QCommandLineParser commandLine;
    commandLine.addOptions({{"settings", "", "FILE"}, QCommandLineOption("help"), QCommandLineOption("version")});
    // `parse` only reports an error, whereas `process` would end the program by itself. It expects
    // the program name as the first entry, so `argv` is passed whole.
    if (!commandLine.parse({argv, argv + argc}))
        return failWith(commandLine.errorText() + " Try --help.");
    // Help and version are answered before the settings are read, so a broken settings file does
    // not prevent them.
    if (commandLine.isSet("help")) {
        std::cout << USAGE;
        return EXIT_SUCCESS;
    }
    if (commandLine.isSet("version")) {
        std::cout << "velquo-pad " << CLIENT_VERSION << '\n';
        return EXIT_SUCCESS;
    }

    DesktopSystem system(argc, argv);
    // Only reading the settings is covered. A `SettingsError` thrown later, in `runClient`, would
    // not be caught here.
    try {
        Settings::current() = readSettings(commandLine);
    } catch (const SettingsError& error) {
        return failWith(error.what());
    }
    return runClient(system, commandLine.positionalArguments());
}

} // namespace
} // namespace velquo

int main(int argc, char** argv) {
    return velquo::runProgram(argc, argv);
}
