/*
 * Sets up the shared state that views need, in a fixed order: size class and layouts, application,
 * language, resource list, and last the files in that list. The size class comes first because
 * res_select names the resource list to read.
 */
#include "support/SkinnedTest.h"

#include "app/config/LanguageUtil.h"
#include "app/resources/VqResUtils.h"
#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/core/KxApp.h"
#include "platform/base/Xml.h"
#include "platform/device/Settings.h"
#include "rehearsal/Files.h"
#include "support/Waiting.h"

namespace velquo::test {
namespace {

void layOutFor(QSize screen) {
    VqDeviceAssets::setAsset(screen);
    DeviceInfo::stageWidth = screen.width();
    DeviceInfo::stageHeight = screen.height();
    VqUILayoutManager::reset();
}

} // namespace

QString appFileText(const QString& path) {
    return QString::fromUtf8(rehearsal::readFile(VELQUO_APP_DIR "/" + path));
}

LoadedAssets::LoadedAssets(Stage& stage, const QString& language) {
    layOutFor(stage.size());
    KxApp::init(stage);
    Settings::current().appFolder = VELQUO_APP_DIR;
    LanguageUtil::initData(XmlElement::parse(appFileText("assets/lan_" + language + ".xml")));
    VqResConfig::init(appFileText(QString("assets/ui/asset_%1.xml").arg(VqDeviceAssets::res_select)));

    // Nothing reads the preloaded board pictures back, and decoding them would slow every test.
    QStringList urls = VqResConfig::getAllURLs();
    urls.removeIf([](const QString& url) { return url.endsWith(".png"); });
    // The callback shares the flag, so it can still write to it if loading ends after the wait has
    // given up.
    const auto loaded = std::make_shared<bool>(false);
    KxApp::loader().loadAssets(KxLoadItemUtil::createURLs(urls), [loaded] { *loaded = true; });
    // A timeout marks the test as failed but lets the constructor finish, so the destructor still
    // runs.
    EXPECT_TRUE(waitUntil([&] { return *loaded; }));
}

LoadedAssets::~LoadedAssets() {
    KxApp::shutDown();
    // Goes back to 1024 by 768, so that a 2048 by 1536 layout does not leak into the next test.
    layOutFor(SIZE_CLASS_1);
}

} // namespace velquo::test
