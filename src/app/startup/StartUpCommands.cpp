/*
 * Runs start-up as a chain of commands: the splash goes up, the asset list is loaded and parsed,
 * the files it names are loaded, and then the load-completed and network commands run. Each
 * loading step continues in a callback, so the next command starts only from there.
 * LoadingCompleteCommand stands outside the chain and answers a load event instead.
 */
#include "app/startup/StartUpCommands.h"

#include "app/content/ResModel.h"
#include "app/device/DeviceInfo.h"
#include "app/device/HardWareDevice.h"
#include "app/device/VqDeviceAssets.h"
#include "app/launch/LaunchCommands.h"
#include "app/log/Logger.h"
#include "app/resources/VqResUtils.h"
#include "app/startup/VqBeginView.h"
#include "chat/commands/ChatMessageCommands.h"
#include "kxlibrary/core/KxApp.h"
#include "platform/device/Settings.h"
#include "session/alert/AlertEvent.h"
#include "view/alert/Alert.h"

namespace velquo {
namespace {

// The load and the later read both build the name here, so the text is looked up under the name it
// was loaded by.
QString assetList() {
    return concat("assets/ui/asset_", VqDeviceAssets::res_select, ".xml");
}

} // namespace

void StartUpCompleteCommand::execute() {
    contextView().addChild(make<VqBeginView>());
    KxApp::loader().loadAssets(KxLoadItemUtil::createURLs({assetList()}),
                               strongly(this, &StartUpCompleteCommand::onListLoaded));
}

void StartUpCompleteCommand::onListLoaded() {
    // Must come before VqLoadResCommand runs, because that command takes its URLs from this
    // configuration.
    VqResConfig::init(VqResUtils::getText(assetList()));
    run<VqLoadResCommand>();
}

void VqLoadResCommand::execute() {
    KxApp::loader().loadAssets(KxLoadItemUtil::createURLs(VqResConfig::getAllURLs()),
                               strongly(this, &VqLoadResCommand::onAssetsLoaded), {},
                               [](const QString& url) { Logger::error("res", "Cannot load " + url); });
}

void VqLoadResCommand::onAssetsLoaded() {
    run<VqLoadCompletedCommand>();
    run<CheckNetWorkCommand>();
}

void CheckNetWorkCommand::execute() {
    // With an empty probe address no check starts, so no alert can follow from it.
    if (const QString& address = Settings::current().probeUrl; !address.isEmpty())
        probe_.start(address, strongly(this, &CheckNetWorkCommand::onStatus));
}

void CheckNetWorkCommand::onStatus(bool available) {
    Logger::log(concat("connect changed. current status:", available));
    if (available)
        return;
    AlertVO request{.type = AlertKind::SERVER_DOZE, .title = "掉线了:(", .depictStr = "请检查网络连接或稍后再试"};
    // The confirm button is requested on platforms other than iOS only.
    if (!HardWareDevice::isIos())
        request.typeArr.push_back({.type = AlertButtonKind::BUTTON_CONFIRM});
    const auto alert = make<NoNetWorkAlert>();
    alert->setSize(DeviceInfo::stageWidth, DeviceInfo::stageHeight);
    alert->openAlert(request);
    contextView().addChild(alert);
}

void LoadingCompleteCommand::execute() {
    // Load events for other resource types end here without effect.
    if (event().resType == ResModel::RES_SMILEY)
        run<GetChatLogCommand>();
}

} // namespace velquo
