/*
 * Checks how the camera and microphone models choose a device and apply settings, and how the
 * sound manager mutes, pauses, resumes and drops sounds. The device tests need no running client,
 * and the camera tests pass in their own list of cameras. The sound tests share one global
 * manager, which is emptied after each of them.
 */
#include "app/config/ClientConfig.h"
#include "media/device/CamModel.h"
#include "media/device/MicModel.h"
#include "media/sound/SoundManager.h"
#include "service/constants/StreamConstants.h"
#include "support/ClientTest.h"
#include "support/MediaTools.h"
#include "support/Nginx.h"
#include "support/Waiting.h"

namespace velquo::test {
namespace {

TEST(CamModel, PassesOverTheScreenShareCameraAndOneThatFacesAway) {
    ClientConfig::velquoCameraName = "share";
    const Camera::Description share{"share"}, front{"front", Camera::Position::FRONT},
        back{"back", Camera::Position::BACK};
    // The screen share is never chosen, even alone. A front camera wins over a back one whatever
    // the order, and a lone back camera is refused. Beside the screen share, however, the back
    // camera is taken.
    const std::pair<CamModel::CameraList, QString> cases[] = {
        {{}, ""},     {{share}, ""},          {{share, front}, "front"}, {{back, front}, "front"},
        {{back}, ""}, {{share, back}, "back"}};
    for (const auto& [cameras, expected] : cases) {
        CamModel model([&] { return cameras; });
        const auto camera = model.getCam();
        EXPECT_EQ(camera ? camera->name() : "", expected);
        // Asking again must give the same object, or null again.
        EXPECT_EQ(model.getCam(), camera);
    }
}

TEST(CamModel, AModeWaitsForTheCameraWithoutAskingForTheList) {
    int listings = 0;
    CamModel model([&] {
        ++listings;
        return CamModel::CameraList{{"front", Camera::Position::FRONT}};
    });
    model.setMode(320, 240, 10);
    // Both modes arrive before there is a camera. The later one replaces the earlier, and getCam()
    // then applies 640 by 480 at 20.
    model.setMode(640, 480, 20);
    EXPECT_EQ(listings, 0);
    // Refers to the camera's live settings, so the change to 100 by 100 below shows up without
    // fetching the camera again.
    const CameraSettings& settings = model.getCam()->settings();
    EXPECT_EQ(std::pair(settings.size, settings.fps), std::pair(QSize(640, 480), 20.0));

    model.setMode(100, 100, 5);
    EXPECT_EQ(std::pair(settings.size, settings.fps), std::pair(QSize(100, 100), 5.0));
    EXPECT_EQ(listings, 1);
}

TEST(MicModel, TakesSettingsOnlyOnceItHasAMicrophone) {
    DeviceFiles files;
    MicModel model;
    Settings::current().microphone = "none";
    EXPECT_FALSE(model.getMic());
    // There is no microphone yet, so this value is lost and not kept for later: the gain below is
    // 50, not 10.
    model.micSetting(MicSettingConst::VOLUME, 10);

    Settings::current().microphone = files.sound("sine");
    const MicrophoneSettings& settings = model.getMic()->settings();
    EXPECT_EQ(settings.gain, 50);
    EXPECT_TRUE(settings.cancelsEcho());
    // Numbers may come as text, and fractions are cut towards zero: "80.9" gives 80 and -20.9
    // gives -20, where rounding down would give -21.
    model.micSetting(MicSettingConst::VOLUME, QString("80.9"));
    model.micSetting(MicSettingConst::NOISE, -20.9);
    model.micSetting(MicSettingConst::ECHO, false);
    EXPECT_EQ(std::tuple(settings.gain, settings.noiseSuppressionLevel, settings.cancelsEcho()),
              std::tuple(80, -20, false));
}

class SoundManagerTest : public ClientTest {
protected:
    // The manager is a singleton that outlives the test, so sounds left in it would reach the next
    // one.
    ~SoundManagerTest() override { sounds.removeAllSounds(); }

    SoundManager& sounds = SoundManager::getInstance();
};

TEST_F(SoundManagerTest, TheLogoutUndoesAnyNumberOfMuteAlls) {
    launch();
    runCommand<CloseAllSoundCommand>();
    runCommand<CloseAllSoundCommand>();
    EXPECT_EQ(sounds.getGlobalVolume(), 0);
    // The mutes are not counted: one logout restores the volume after two of them.
    logOut();
    EXPECT_EQ(sounds.getGlobalVolume(), 1);
}

TEST_F(SoundManagerTest, ResumesOnlyTheSoundsThatWerePlayingAndWhereTheyWere) {
    DeviceFiles files;
    const MixerTap loudspeaker;
    EXPECT_TRUE(sounds.addLibrarySound(files.sound("sine=500", 60), "low"));
    EXPECT_TRUE(sounds.addLibrarySound(files.sound("sine=1000"), "high"));
    // A name already in use is refused, and the first sound keeps it.
    EXPECT_FALSE(sounds.addLibrarySound("other", "low"));
    sounds.playSound("low");
    ASSERT_TRUE(waitUntil([&] { return loudspeaker.hears(500); }));

    sounds.pauseAllSounds();
    const Seconds position = sounds.getSoundPosition("low");
    EXPECT_GT(position, 0s);
    // "high" was added but never played, so it has to stay paused while "low" goes on from its
    // position.
    sounds.playAllSounds(SoundManager::Among::THOSE_IN_USE);
    EXPECT_GE(sounds.getSoundPosition("low"), position);
    EXPECT_FALSE(sounds.isSoundPaused("low"));
    EXPECT_TRUE(sounds.isSoundPaused("high"));

    sounds.fadeSound("low", 0.25);
    advance(1.1s);
    EXPECT_EQ(sounds.getSoundVolume("low"), 0.25);
}

TEST_F(SoundManagerTest, DropsAnExternalSoundThatCannotBeLoaded) {
    Nginx nginx;
    QString failed;
    sounds.addExternalSound(nginx.httpUrl("/missing.mp3"), "bell", 1s, [&](const QString& name) { failed = name; });
    // Loading fails some time after the call, so the callback is awaited; by then the name must be
    // free again.
    EXPECT_TRUE(waitUntil([&] { return failed == "bell"; }));
    EXPECT_FALSE(sounds.getSoundObject("bell"));
}

} // namespace
} // namespace velquo::test
