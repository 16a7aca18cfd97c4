/*
 * Runs the real client on an off-screen stage and waits for it to reach a known state. `boot`
 * builds it once and puts two listeners on the bus; `launch` goes on with a launch address, while
 * `logInAgain` hands the same fields to the portal page as its title. Both end in
 * `waitForOutcome`, which watches for a connect request, a portal address or an exit. Files and
 * configuration are changed in a private copy of the application folder, before the start.
 * `TearDown` ends the client, and the destructor then resets the static state.
 */
#include "support/ClientTest.h"

#include "app/config/ClientConfig.h"
#include "app/config/LanguageUtil.h"
#include "app/device/HardWareDevice.h"
#include "app/launch/LaunchAddress.h"
#include "app/launch/VqLoginEvent.h"
#include "app/login/LogoutCommands.h"
#include "app/resources/VqResUtils.h"
#include "app/startup/Main.h"
#include "configs/layout/VqUILayoutManager.h"
#include "platform/base/Concat.h"
#include "rehearsal/Files.h"
#include "session/entry/EntryEvents.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

#include <filesystem>

namespace velquo::test {
namespace {

constexpr QSize SMALL_SCREEN{1024, 768};
constexpr auto CONFIGURATION_FILE = "assets/client_config.xml";

// These values are static and outlive the fixture, so without the reset the next test in the
// process would start with those of the last.
void resetProcessWideState() {
    VqDeviceAssets::setAsset(SMALL_SCREEN);
    DeviceInfo::stageWidth = SMALL_SCREEN.width();
    DeviceInfo::stageHeight = SMALL_SCREEN.height();
    HardWareDevice::operating_system = HardWareDevice::SYS_ANDROID;
    VqUILayoutManager::reset();
    VqResConfig::init({});
    ClientConfig::initData({});
    LanguageUtil::initData({});
}

} // namespace

ClientTest::ClientTest() : StageDriver(nullptr) {
    Clock::freeze();
    Settings& settings = Settings::current();
    settings.appFolder = VELQUO_APP_DIR;
    settings.portalSite = PORTAL_SITE;
    settings.camera = settings.microphone = "none";
}

ClientTest::~ClientTest() {
    resetProcessWideState();
}

// Not in the destructor: by then the members of a derived fixture, which the client may still call, are gone.
void ClientTest::TearDown() {
    if (root)
        root->shutDown();
    root.reset();
    stage.reset();
    // The recording listeners hold plain pointers to these lists, so the lists go after the client
    // that could still raise events.
    recordings_.clear();
    settle();
}

void ClientTest::boot(const Launch& options) {
    // Stored even when the client already runs: the listeners below read `options_` when an event
    // arrives, so a later launch can change the language and whether to connect, but not the
    // screen or device.
    options_ = options;
    if (root)
        return;
    Settings::current().system = options.system;
    Settings::current().screen = SMALL_SCREEN * options.sizeClass;
    stage = make<Stage>(Settings::current().screen);
    root = stage->addChild(make<Main>());

    // A launch by address is always in Chinese.
    const auto chooseLanguage = [this](VqLoginEvent& login) {
        if (options_.language != "cn")
            login.param["language_name"] = options_.language;
    };
    const auto holdConnection = [this](Event& request) {
        // Counted before the event is stopped, so `waitForOutcome` also sees a request that is
        // held back.
        ++connectRequests_;
        if (!options_.connects)
            request.stopImmediatePropagation();
    };
    bus().addEventListener(VqLoginEvent::LOGIN_COMPLETE, chooseLanguage, {.priority = 1});
    bus().addEventListener(ConnectServiceEvent::CONNECT_SERVICES, holdConnection, {.priority = 1});
}

void ClientTest::launch(const Launch& options) {
    boot(options);
    invoke({launchAddress(options)});
}

void ClientTest::invoke(const QStringList& arguments) {
    waitForOutcome([&] { system.invoke(arguments); });
}

void ClientTest::logOut() {
    runCommand<VqLogoutCommand>();
    settle();
}

void ClientTest::logInAgain(const Launch& options) {
    options_ = options;
    // `finishLoading` plays the newest page, so the portal must have one open by now.
    QJsonObject title = parseLaunchAddress(launchAddress(options)).value();
    title["action"] = "login";
    waitForOutcome([&] { portal.finishLoading(QJsonDocument(title).toJson(QJsonDocument::Compact)); });
}

void ClientTest::replaceAppFile(const QString& path, const std::optional<QByteArray>& content) {
    const QString file = ownAppFile(path);
    QFile::remove(file);
    if (content)
        rehearsal::writeFile(file, *content);
}

void ClientTest::configure(const QString& element, const QString& text) {
    QString configuration = rehearsal::readFile(ownAppFile(CONFIGURATION_FILE));
    // Group 1 is the text between the tags. The pattern expects an opening tag without attributes,
    // and the first match is the one replaced.
    const auto match = QRegularExpression("<" + element + ">([^<]*)<").match(configuration);
    ASSERT_TRUE(match.hasMatch()) << qPrintable(element);
    // Escaping keeps the file valid XML: `a&b` is written as `a&amp;b`.
    replaceAppFile(
        CONFIGURATION_FILE,
        configuration.replace(match.capturedStart(1), match.capturedLength(1), text.toHtmlEscaped()).toUtf8());
}

Context& ClientTest::context() const {
    if (!root)
        throw std::logic_error("The client has not been started");
    return *root->context();
}

// Runs at priority 999, right after the recordings at 1000, and stops the event before handlers of
// lower priority.
void ClientTest::swallow(EventType type) const {
    bus().addEventListener(type, [](Event& event) { event.stopImmediatePropagation(); },
                           {.priority = RECORDING_PRIORITY - 1});
}

QString ClientTest::launchAddress(const Launch& options) {
    return concat("lumoapp://sessionId=77&token=test-token&topTitle=化学&user_id=", options.userId, "&user_name=user",
                  options.userId, "&nick_name=", options.nickName, "&role=", options.role, "&", options.parameters);
}

void ClientTest::waitForOutcome(const std::function<void()>& action) {
    // The sum grows with any of the three outcomes. With one connect request and one address
    // loaded before, it is 2, and a second request makes it 3.
    const auto outcomes = [this] { return connectRequests_ + portal.requests.size() + (system.exitStatus ? 1 : 0); };
    const auto before = outcomes();
    action();
    const bool arrived = waitUntil([&] { return outcomes() > before || HasFailure(); });
    // The body of the test could only crash without its client.
    if (!arrived || outcomes() == before)
        throw std::runtime_error("The client did not come up");
    settle();
}

QString ClientTest::ownAppFile(const QString& path) {
    // The first call copies the folder and redirects the settings to the copy; later calls add to
    // it, so several replacements can be combined. The folder is deleted together with the
    // fixture.
    if (!ownAppFolder_) {
        Settings::current().appFolder = ownAppFolder_.emplace().path();
        std::filesystem::copy(VELQUO_APP_DIR, ownAppFolder_->path().toStdString(),
                              std::filesystem::copy_options::recursive);
    }
    return ownAppFolder_->filePath(path);
}

} // namespace velquo::test
