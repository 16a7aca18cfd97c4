/*
 * Checks what the program takes from the device around it: an ini file, the arguments it is
 * invoked with, the addresses it hands to a browser and a store that outlives its object. Settings
 * are read from real files in a temporary folder, while RecordingSystem stands in for the system
 * and notes what it was asked to do. Invocations are delivered later, so those steps need settle()
 * between them.
 */
#include "platform/device/LocalStore.h"
#include "platform/device/Settings.h"
#include "rehearsal/Files.h"
#include "support/RecordingSystem.h"
#include "support/Waiting.h"

#include <QTemporaryDir>

namespace velquo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public testing::Test {
protected:
    // The text replaces pad.ini on each call, so that file exists while it is read; the camera
    // setting relies on this to name an existing file.
    Settings read(const QByteArray& text) {
        const QString path = folder.filePath("pad.ini");
        rehearsal::writeFile(path, text);
        return Settings::read(path);
    }

    QTemporaryDir folder;
};

TEST_F(SettingsTest, TakesValuesAsWrittenAndKeepsTheDefaultsOfEmptyOnes) {
    // Line endings are mixed on purpose, and the token holds the characters an ini reader might
    // treat as separators, comments or escapes.
    const Settings settings = read("# comment\r\n[app]\r\nfolder=.\r\n[portal]\nsite = https://school.example/\n"
                                   "[device]\nsystem=ios\nscreen=2048x1536\ncamera=pad.ini\nmicrophone=\n"
                                   "[test_session]\ntoken=a,b;c\\d==");
    EXPECT_EQ(settings.appFolder, folder.path());
    EXPECT_EQ(settings.portalSite, "https://school.example");
    EXPECT_EQ(settings.system, DeviceSystem::IOS_PAD);
    EXPECT_EQ(settings.screen, QSize(2048, 1536));
    EXPECT_EQ(settings.camera, folder.filePath("pad.ini"));
    EXPECT_EQ(settings.microphone, "default");
    EXPECT_EQ(settings.testSession.token, "a,b;c\\d==");
}

TEST_F(SettingsTest, AnErrorNamesTheLineAndTheKey) {
    const std::pair<const char*, const char*> cases[]{
        {"[device]\nscreen=big", "pad.ini:2: [device] screen"},
        {"[device]\nscreen=1x99999999999", "[device] screen"},
        {"[device]\nsystem=dos", "[device] system"},
        {"[device]\ncamera=missing.flv", "[device] camera"},
        {"[portal]\nsite=file:///etc", "[portal] site"},
        {"[portal]\nsight=", "[portal] sight: unknown key"},
        {"[app", "pad.ini:1: expected"},
    };
    for (const auto& broken : cases)
        EXPECT_THAT([&] { read(broken.first); }, ThrowsMessage<SettingsError>(HasSubstr(broken.second)));
    EXPECT_THROW(Settings::read(folder.filePath("missing.ini")), SettingsError);
}

TEST(SystemTest, HoldsTheInvocationUntilSomebodyListensAndDeliversItOnce) {
    RecordingSystem system;
    QStringList heard;
    system.invoke({"first"});
    settle();
    System::current().awaitInvocation([&](const QStringList& arguments) { heard += arguments; });
    // Registering does not call the listener on the spot; the held invocation arrives with the
    // next settle(). The listener serves one delivery, so "second" is not heard.
    EXPECT_TRUE(heard.isEmpty());
    settle();
    system.invoke({"second"});
    settle();
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST(SystemTest, TheBrowserGetsWebAddressesOnly) {
    RecordingSystem system;
    for (const char* address :
         {"HTTPS://school.example/a b?x=1", "file:///bin/sh", "javascript:alert(1)", "/etc/passwd", "http:", ""})
        system.openInBrowser(address);
    // The one address let through is also normalized: its scheme in lower case, its space as %20.
    EXPECT_THAT(system.browsed, ElementsAre("https://school.example/a%20b?x=1"));
}

TEST(LocalStoreTest, KeepsWhatWasFlushed) {
    LocalStore store("local-store-test");
    // The store lasts beyond a run, so values left by an earlier one have to go first.
    store.clear();
    store.setValue("saved", 7);
    ASSERT_TRUE(store.flush());
    store.setValue("unsaved", 8);

    // The first store is still open here, so "unsaved" exists in its memory alone.
    const LocalStore reopened("local-store-test");
    EXPECT_EQ(reopened.value("saved"), 7);
    EXPECT_TRUE(reopened.value("unsaved").isUndefined());
}

} // namespace
} // namespace velquo::test
