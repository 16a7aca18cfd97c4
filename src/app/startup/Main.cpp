/*
 * Starts the client when its root reaches a stage and takes it down again on request. `start`
 * detects the device first, then sets up the loader, the layout and the stage reference, and
 * creates the context last. `context_` doubles as the mark of a running client.
 */
#include "app/startup/Main.h"

#include "app/device/HardWareDevice.h"
#include "app/login/LeaveClassCommand.h"
#include "app/startup/StageReference.h"
#include "app/wiring/ZT4PCContext.h"
#include "configs/layout/VqUILayoutManager.h"
#include "kxlibrary/core/KxApp.h"
#include "platform/device/Settings.h"
#include "platform/device/System.h"
#include "platform/display/Stage.h"

namespace velquo {
namespace {

HardWareDevice::OperatingSystem operatingSystemOf(DeviceSystem system) {
    switch (system) {
    case DeviceSystem::ANDROID_PAD: return HardWareDevice::SYS_ANDROID;
    case DeviceSystem::IOS_PAD: return HardWareDevice::SYS_IOS;
    case DeviceSystem::DESKTOP: break;
    }
    return HardWareDevice::SYS_TEST;
}

} // namespace

Main::Main() {
    // The stage is not available in the constructor, so the start waits for this event.
    addEventListener(NodeEvent::ADDED_TO_STAGE, this, &Main::start);
}

Main::~Main() = default;

void Main::start() {
    // Being put on a stage again must not create a second context.
    removeEventListener(NodeEvent::ADDED_TO_STAGE, this, &Main::start);
    detectDevice();
    KxApp::init(*stage());
    VqUILayoutManager::init();
    StageReference::setStage(shared(stage()));
    context_ = make<ZT4PCContext>(this);
    System::current().keepAwake();
}

void Main::detectDevice() {
    // The stage fills the screen of the device that the client stands in for.
    VqDeviceAssets::setAsset(stage()->size());
    DeviceInfo::stageWidth = stage()->stageWidth();
    DeviceInfo::stageHeight = stage()->stageHeight();

    HardWareDevice::operating_system = operatingSystemOf(Settings::current().system);
    // The desktop is treated as an Android pad from here on, but is not watched: losing the focus
    // ends the client on a pad system and not on the desktop.
    if (HardWareDevice::operating_system == HardWareDevice::SYS_TEST)
        HardWareDevice::operating_system = HardWareDevice::SYS_ANDROID;
    else
        System::current().watchDeactivation([] { System::current().exit(); });
}

void Main::shutDown() {
    // Covers a client that never started as well as a second call.
    if (!context_)
        return;
    // The command is run through the context, so the class must be left before the context is
    // dropped.
    context_->commandMap().execute<LeaveClassCommand>();
    context_.reset();
    KxApp::shutDown();
}

} // namespace velquo
