/*
 * Runs the client as a separate process and judges it from outside: by exit status, printed text,
 * requests to a local web server and colours on a virtual screen. start() writes the settings and
 * launches the program; startWithPortal() first adds a screen and points the client at that web
 * server. Portal pages give their orders as JSON in the page title, which is how the tests make
 * the client log in, upgrade or just show itself. Waiting goes through comesTrue(), which also
 * stops when the program has ended.
 */
#include "rehearsal/Files.h"
#include "support/Nginx.h"
#include "support/VirtualScreen.h"
#include "support/Waiting.h"

#include <QFileInfo>

namespace velquo::test {
namespace {

using testing::HasSubstr;

constexpr QRgb SPLASH_BLUE = 0xFF2ABBE4;
constexpr QRgb WHITE = 0xFFFFFFFF;
constexpr QRgb PORTAL_RED = 0xFFFF0000;
// Carries the same version that --version prints below, so the two change together.
constexpr auto PORTAL_REQUEST = "/pad/home.do?v=1.1.0216.1&p=apad";

/// The real program, as a process of its own.
class ProgramTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so the program has ended by the time its home folder,
    // web server and screen go away.
    ~ProgramTest() override {
        process.kill();
        process.waitForFinished();
    }

    void start(const QString& settings, QStringList arguments = {}) {
        const QString settingsFile = home.filePath("pad.ini");
        // The given settings follow the [device] section directly: a bare key such as screen=huge
        // belongs to it, while other keys must bring a section of their own.
        rehearsal::writeFile(settingsFile, ("[device]\ncamera=none\nmicrophone=none\n" + settings).toUtf8());

        // Without a screen the client shows no web page, so the sanitizers see everything.
        QProcessEnvironment environment =
            screen ? screen->clientEnvironment() : QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments << "--settings" << settingsFile);
        printed.clear();
    }

    void startWithPortal(const QString& deviceSettings = {}) {
        // The screen must exist before start(), which takes the environment from it and falls back
        // to the system's otherwise.
        screen.emplace();
        start(deviceSettings + "\n[portal]\nsite=" + nginx.httpUrl());
        ASSERT_TRUE(screen->focusWindow("Velquo"));
    }

    /// A red page that leads on to the next at a click anywhere.
    void servePage(const QString& path, const QString& title, const QString& next = {}) const {
        nginx.serve(path,
                    ("<title>" + title +
                     "</title><body style='background:red'><a style='position:fixed;inset:0' href='" + next + "'></a>")
                        .toUtf8());
    }

    // Reading drains the process, so the text is collected here, and each call returns everything
    // since the last start().
    const std::string& output() { return printed += process.readAll().toStdString(); }

    /// Gives up when the program has ended.
    bool comesTrue(const std::function<bool()>& condition) {
        // The wait also ends when the program stops, so the condition is asked once more
        // afterwards. Text printed just before the exit still counts that way.
        return waitUntil([&] { return process.state() == QProcess::NotRunning || condition(); },
                         std::chrono::seconds(90)) &&
               condition();
    }

    bool prints(const char* text) {
        return comesTrue([&] { return output().find(text) != std::string::npos; });
    }

    bool shows(QRgb colour, QPoint point = {1020, 764}) {
        return comesTrue([&] { return screen->screenshot().pixel(point) == colour; });
    }

    int exitStatus() {
        EXPECT_TRUE(process.waitForFinished(90'000));
        // A crash becomes -1, which matches none of the expected statuses.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    bool hasLoadedWebEngine() const {
        // On Linux this file lists the libraries mapped into a process, so the program must still
        // be running when it is read.
        return rehearsal::readFile(QString("/proc/%1/maps").arg(process.processId())).contains("WebEngine");
    }

    QTemporaryDir home;
    Nginx nginx;
    std::optional<VirtualScreen> screen;
    // Can be changed before start(), as the test of the installed copy does.
    QString program = VELQUO_BUILD_DIR "/velquo-pad";
    QProcess process;
    std::string printed;
};

TEST_F(ProgramTest, SaysWhatItIsOrWhyItCannotStart) {
    struct Case {
        QString settings;
        QStringList arguments;
        int status;
        const char* message;
    };
    // The first two cases succeed although no portal site is set. The messages about settings name
    // the section and key at fault.
    const Case cases[]{
        {"", {"--version"}, 0, "velquo-pad 1.1.0216.1"},
        {"", {"--help"}, 0, "--settings FILE"},
        {"", {"--colour"}, 1, "colour"},
        {"", {}, 1, "[portal] site"},
        {"screen=huge", {"lumoapp://"}, 1, "[device] screen"},
        {"[app]\nfolder=.", {"lumoapp://"}, 1, "[app] folder"},
        {"", {"lumoapp://sessionId=1&user_id=1&role=5"}, 1, "unknown role 5"},
    };
    for (const Case& given : cases) {
        // One QProcess runs one program at a time; the next round can start because exitStatus()
        // has waited for the end of this one.
        start(given.settings, given.arguments);
        EXPECT_EQ(exitStatus(), given.status) << output();
        EXPECT_THAT(output(), HasSubstr(given.message));
    }
}

TEST_F(ProgramTest, ALaunchByAddressNeverLoadsTheWebEngine) {
    start("[portal]\nsite=" + nginx.httpUrl(), {"lumoapp://sessionId=77&user_id=5&role=1&token=T="});
    // The launch has to get this far first, or the absence of the web engine would say nothing.
    ASSERT_TRUE(prints("meetingId:77")) << output();
    EXPECT_FALSE(hasLoadedWebEngine());
}

TEST_F(ProgramTest, ThePortalShowsItselfAndThenHandsOverTheClass) {
    servePage("/pad/home.do", R"({"action":"init"})", "/broken.html");
    // The closing brace is left out on purpose: the client must ignore this login and stay at the
    // portal.
    servePage("/broken.html", R"({"action":"login","sessionId":13)", "/join.html");
    servePage("/join.html", R"({"action":"login","sessionId":77,"user_id":5,"role":1,"topTitle":"化学"})");
    startWithPortal();

    ASSERT_TRUE(shows(PORTAL_RED)) << output();
    EXPECT_TRUE(nginx.requests().contains(PORTAL_REQUEST));
    EXPECT_TRUE(hasLoadedWebEngine());

    // Two clicks are needed to get from the first page to the third, and one may come before a
    // page is ready, so clicking goes on until the last page is requested.
    EXPECT_TRUE(waitUntil([&] {
        screen->click({500, 20});
        return nginx.requests().contains("/join.html");
    }));
    EXPECT_TRUE(prints("topTitle:化学")) << output();
    EXPECT_THAT(output(), testing::Not(HasSubstr("meetingId:13")));
    // Once the class has taken over, the red page must no longer cover this point.
    EXPECT_TRUE(comesTrue([&] { return screen->screenshot().pixel(600, 4) != PORTAL_RED; }));
}

TEST_F(ProgramTest, AHiddenPortalPageCanAskForAnUpgrade) {
    servePage("/pad/home.do", R"({"action":"update","msg":"████████","url":"https://school.example/"})");
    startWithPortal();

    // In this order, because the window is white before the splash has loaded.
    ASSERT_TRUE(shows(SPLASH_BLUE, {2, 2})) << output();
    EXPECT_TRUE(shows(WHITE, {500, 550})) << output();
    // With the splash still in the corner, the white point belongs to something lying on it and
    // not to a window that is blank as a whole.
    EXPECT_EQ(screen->screenshot().pixel(2, 2), SPLASH_BLUE);
}

TEST_F(ProgramTest, AsAPadItEndsCleanlyWhenItLosesTheFocus) {
    servePage("/pad/home.do", R"({"action":"init"})");
    startWithPortal("system=android");
    ASSERT_TRUE(shows(PORTAL_RED)) << output();

    // Unmapping takes the window off the display, which costs it the focus. With system=android
    // the program must then end by itself with status 0.
    screen->xdotool({"search", "--onlyvisible", "--name", "Velquo", "windowunmap"});
    EXPECT_EQ(exitStatus(), 0) << output();
}

TEST_F(ProgramTest, AnInstalledCopyFindsItsAssetsAndItsWebEngine) {
    // Borrows the process member for cmake, so exitStatus() must see it finish before the client
    // can start. Installing below home lets the copy vanish with the temporary folder.
    process.start("cmake", {"--install", VELQUO_BUILD_DIR, "--prefix", home.filePath("usr")});
    ASSERT_EQ(exitStatus(), 0) << output();
    EXPECT_TRUE(QFileInfo::exists(home.filePath("usr/share/applications/velquo-pad.desktop")));

    program = home.filePath("usr/bin/velquo-pad");
    // The first page already logs in, so no click is needed.
    servePage("/pad/home.do", R"({"action":"login","sessionId":77,"user_id":5,"role":1})");
    startWithPortal();
    EXPECT_TRUE(prints("meetingId:77")) << output();
}

} // namespace
} // namespace velquo::test
