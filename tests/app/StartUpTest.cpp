#include "app/device/DeviceInfo.h"
#include "app/device/HardWareDevice.h"
#include "app/device/VqDeviceAssets.h"
#include "app/resources/VqResUtils.h"
#include "app/startup/StageReference.h"
#include "app/startup/VqBeginView.h"
#include "platform/base/Concat.h"
#include "platform/text/TextField.h"
#include "session/user/IUserModel.h"
#include "support/ClientTest.h"
#include "support/LogCapture.h"
#include "support/Nginx.h"
#include "ui/VqButton.h"
#include "view/alert/Alert.h"

namespace velquo::test {
namespace {

using testing::ElementsAre;

using StartUpTest = ClientTest;

struct SplashTest : ClientTest, testing::WithParamInterface<int> {};

TEST_P(SplashTest, ShowsTheSplashAndLoadsEveryAssetOfItsList) {
    const LogCapture log;
    // The parameter is the size class, and the client must pick the assets of that class.
    boot({.sizeClass = GetParam()});
    invoke({});

    EXPECT_EQ(VqDeviceAssets::res_select, GetParam());
    EXPECT_EQ(DeviceInfo::stageSize(), stage->size());
    EXPECT_EQ(StageReference::getStage(), stage);
    EXPECT_TRUE(system.keptAwake);
    EXPECT_EQ(find<VqBeginView>()->bounds().size(), QSizeF(stage->size()));
    EXPECT_EQ(pixel({2, 2}), 0x2ABBE4U);
    // An asset that cannot be loaded leaves this phrase in the log, so an empty list means that
    // all were found.
    EXPECT_THAT(log.lines().filter("Cannot load"), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(, SplashTest, testing::Values(1, 2));

// One device system and what is expected of it. The platform name ends the portal's address as
// "p", and fromType goes into the user's record.
struct DeviceCase {
    DeviceSystem system;
    bool exitsWhenDeactivated;
    const char* platformName;
    int fromType;
};

struct DeviceSystemTest : ClientTest, testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceSystemTest, DecidesTheClientKindThePortalPageAndWhatDeactivationDoes) {
    launch({.system = GetParam().system});
    EXPECT_EQ(model<IUserModel>().userself()->uservo()->fromType, GetParam().fromType);

    // The exit is only recorded in exitStatus, so the test can go on and log out afterwards.
    system.deactivate();
    EXPECT_EQ(system.exitStatus.has_value(), GetParam().exitsWhenDeactivated);

    logOut();
    EXPECT_THAT(portal.requests,
                ElementsAre(QString(PORTAL_SITE) + "/pad/home.do?v=1.1.0216.1&p=" + GetParam().platformName));
}

INSTANTIATE_TEST_SUITE_P(, DeviceSystemTest,
                         testing::Values(DeviceCase{DeviceSystem::DESKTOP, false, "apad", 23},
                                         DeviceCase{DeviceSystem::ANDROID_PAD, true, "apad", 23},
                                         DeviceCase{DeviceSystem::IOS_PAD, true, "ipad", 24}));

TEST_F(StartUpTest, GoesOnWithoutTheSplashPictureOrADataFile) {
    const LogCapture log;
    // Passing no content takes the file away, which must happen before the launch reads it.
    for (const char* file :
         {"Default-Landscape.png", "assets/contact.xml", "assets/menus.xml", "assets/client_config.xml"})
        replaceAppFile(file, std::nullopt);
    launch();

    EXPECT_TRUE(model<IUserModel>().userself());
    EXPECT_TRUE(log.contains("Cannot load assets/contact.xml"));
}

TEST_F(StartUpTest, TriesAMissingAssetTwice) {
    const Nginx nginx;
    // The list names a picture that this nginx does not have, so each attempt fails and shows in
    // the requests.
    replaceAppFile("assets/ui/asset_1.xml",
                   R"(<res><init><item id="a" url=")" + nginx.httpUrl("/a.png").toUtf8() + R"("/></init></res>)");
    boot();
    invoke({});

    EXPECT_TRUE(waitUntil([&] { return nginx.requests().size() >= 2; }));
    EXPECT_THAT(nginx.requests(), ElementsAre("/a.png", "/a.png"));
    // The failed asset does not hold up the start: the portal is still opened.
    EXPECT_EQ(portal.requests.size(), 1);
}

TEST_P(DeviceSystemTest, WithoutANetworkAnAlertShowsWhoseButtonIosLacks) {
    // Nothing listens on a free port, so the probe is refused.
    Settings::current().probeUrl = concat("http://127.0.0.1:", freePort());
    boot({.system = GetParam().system});
    invoke({});

    ASSERT_TRUE(waitUntil([&] { return find<NoNetWorkAlert>() != nullptr; }));
    // Counts the buttons on the whole stage, so the alert's button must be the only one: none on
    // IOS_PAD, one elsewhere.
    EXPECT_EQ(findAll<VqButton>().size(), GetParam().system == DeviceSystem::IOS_PAD ? 0U : 1U);
}

TEST_F(StartUpTest, WithANetworkNoAlertShows) {
    const LogCapture log;
    const Nginx nginx;
    // An empty answer is enough for the probe to count as a network.
    Settings::current().probeUrl = nginx.serve("probe", "");
    boot();
    invoke({});

    // Waiting for the result first gives the next check its meaning, as before it no alert could
    // have shown anyway.
    EXPECT_TRUE(waitUntil([&] { return log.contains("connect changed. current status:true"); }));
    EXPECT_FALSE(find<NoNetWorkAlert>());
}

TEST_F(StartUpTest, TheUpgradePromptOpensTheLatestWebAddress) {
    boot();
    invoke({});
    // A file address must not be opened, so this tap leaves nothing in system.browsed.
    portal.finishLoading(R"({"action":"update","msg":"old","url":"file:///bin/sh"})");
    tap(QPointF{10, 10});
    portal.finishLoading(R"({"action":"update","msg":"有新版本了","url":"https://school.example/new"})");
    savePicture("upgrade-prompt");
    tap(QPointF{10, 10});

    const auto texts = findAll<TextField>();
    // Two prompts have come, but only the texts of the latest are on the stage.
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0]->text(), "立刻升级");
    EXPECT_EQ(texts[0]->bounds().bottom(), 668);
    EXPECT_EQ(texts[1]->text(), "有新版本了");
    EXPECT_EQ(texts[1]->y(), texts[0]->y() - 100);
    EXPECT_TRUE(portal.viewport().isEmpty());

    // The portal takes the prompt's place. The tap that follows must not open the address again,
    // so one entry remains.
    portal.finishLoading(R"({"action":"init"})");
    tap(QPointF{10, 10});
    EXPECT_THAT(system.browsed, ElementsAre("https://school.example/new"));
    EXPECT_EQ(find<VqBeginView>()->numChildren(), 0);
    EXPECT_EQ(portal.viewport(), QRect(0, 0, 1024, 768));
}

TEST_F(StartUpTest, AStageIsKnownByItsIdUntilItIsRemoved) {
    const auto other = make<Stage>(QSize{1, 1});
    // An id that was never set throws, while one that was set and removed gives null, as the last
    // check shows.
    EXPECT_THROW(StageReference::getStage("never set"), std::logic_error);
    EXPECT_FALSE(StageReference::removeStage("never set"));

    StageReference::setStage(other, "other");
    EXPECT_EQ(StageReference::getStageId(*other), "other");
    EXPECT_TRUE(StageReference::removeStage("other"));
    EXPECT_EQ(StageReference::getStage("other"), nullptr);
}

} // namespace
} // namespace velquo::test
