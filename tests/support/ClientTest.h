#pragma once

#include "platform/device/Settings.h"
#include "platform/wiring/Context.h"
#include "service/constants/UserConstants.h"
#include "support/FakePortal.h"
#include "support/RecordingSystem.h"
#include "support/StageTest.h"
#include "support/Waiting.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <deque>

namespace velquo {
class Main;
}

namespace velquo::test {

/// Who launches the client, and on what.
struct Launch {
    UserRoleType role = UserRoleType::MEMBER;
    int sizeClass = 1;
    DeviceSystem system = DeviceSystem::DESKTOP;
    QString language = "cn";
    int userId = 5;
    QString nickName = "小禾";
    /// More of the launch address, as in "remote_port=1234&orgId=3". A key given here replaces the fixture's own.
    QString parameters{};
    /// Off, the client stops short of connecting: it shows the main screen, and the test raises the events.
    bool connects = false;
};

/// The whole client on an off-screen stage, with a frozen clock, no camera or microphone, a recording system and a
/// fake web engine. Nothing runs until `launch` or `boot`; change `Settings::current()` before that.
class ClientTest : public testing::Test, public StageDriver {
protected:
    static constexpr auto PORTAL_SITE = "http://portal.test";

    ClientTest();
    ~ClientTest() override;
    void TearDown() override;

    /// Starts the client unless it runs, launches it by address into session 77, and waits for the main screen.
    void launch(const Launch& options = {});
    /// Only starts the client: it is wired, and loads its assets as the event loop turns. For a test that replaces a
    /// binding or records events before `launch`, or that calls `invoke`.
    void boot(const Launch& options = {});
    /// Hands over the launch arguments, and waits until the client has shown the main screen, opened the portal or
    /// given up.
    void invoke(const QStringList& arguments);
    void logOut();
    /// After `logOut`: the next class, through the portal. The device stays what it is.
    void logInAgain(const Launch& options = {});

    /// Before the start: gives the client an application folder of its own, in which this file has this content or,
    /// without one, is missing.
    void replaceAppFile(const QString& path, const std::optional<QByteArray>& content);
    /// Before the start: replaces the text of an element of the configuration file, such as "fileUrl".
    void configure(const QString& element, const QString& text);

    Context& context() const;
    Injector& injector() const { return context().injector(); }
    EventDispatcher& bus() const { return context().bus(); }

    /// The model or service that is bound to `T`.
    template <typename T>
    T& model() const {
        const auto instance = injector().getInstance<T>();
        if (!instance)
            throw std::logic_error(std::string("Nothing is bound to ") + typeid(T).name());
        return *instance;
    }

    void raise(Event& event) const { bus().dispatchEvent(event); }
    void raise(Event&& event) const { raise(event); }

    template <typename CommandClass>
    void runCommand() const {
        context().commandMap().execute<CommandClass>();
    }

    /// From now on, a copy of each event of this type and class on the bus, as it was before any handler saw it.
    template <typename EventClass = Event>
    std::deque<EventClass>& record(EventType type) {
        const auto events = std::make_shared<std::deque<EventClass>>();
        recordings_.push_back(events);
        bus().addEventListener(type, [list = events.get()](EventClass& event) { list->push_back(event); },
                               {.priority = RECORDING_PRIORITY});
        return *events;
    }

    /// From now on, events of this type reach recordings and nothing else.
    void swallow(EventType type) const;

    RecordingSystem system;
    FakePortal portal;
    std::shared_ptr<Main> root;

private:
    static constexpr int RECORDING_PRIORITY = 1000;

    static QString launchAddress(const Launch& options);
    void waitForOutcome(const std::function<void()>& action);
    QString ownAppFile(const QString& path);

    Launch options_;
    int connectRequests_ = 0;
    std::vector<std::shared_ptr<void>> recordings_;
    std::optional<QTemporaryDir> ownAppFolder_;
};

} // namespace velquo::test
