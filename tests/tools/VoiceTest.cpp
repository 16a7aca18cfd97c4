/*
 * Checks how voice settings travel between the settings dialog, the stored model, the microphone
 * and the server. The fixture makes a sound file and a film serve as microphone and camera and
 * then enters the class. The tests drag sliders, raise the teacher's events or feed in messages,
 * then compare the bytes sent with voiceBody() and the device state with microphone(). The suite
 * runs for size classes 1 and 2.
 */
#include "ToolsTest.h"
#include "media/device/ICamModel.h"
#include "media/device/IMicMode.h"
#include "media/stream/StreamEvents.h"
#include "platform/device/Settings.h"
#include "rehearsal/lesson/ChildProcess.h"
#include "session/setting/ISettingModel.h"
#include "tools/voice/VqSettingSelfView.h"
#include "ui/VqButton.h"
#include "ui/drag/VqSilder.h"
#include "view/popup/SpeechViewEvents.h"

namespace velquo::test {
namespace {

// Writes the fields in the order of the message, so moving a line changes the bytes that the tests
// expect. Three fields are fixed: the leading flag, the i32 after the buffer and the empty text.
Payload voiceBody(double volume, int videoQuality, bool echo, double buffer, int noise, int quality,
                  const char* mode = "fullDuplex") {
    return Payload{}
        .flag(false)
        .f32(volume)
        .i32(videoQuality)
        .flag(echo)
        .f32(buffer)
        .i32(0)
        .i32(noise)
        .i32(quality)
        .utf("")
        .utf(mode);
}

QByteArray changeOf(int userId, const Payload& body) {
    return Payload{}.i32(userId).add(body).bytes();
}

const Payload DEFAULTS = voiceBody(80, 80, true, 0, -20, 6);

class Voice : public ToolScreenTest {
protected:
    // The values are positions among the dialog's sliders, as slider() uses them as an index.
    enum Row { VOLUME, NOISE };

    void SetUp() override {
        const QString tone = folder_.filePath("tone.wav");
        rehearsal::runFfmpeg("-f lavfi -i sine=d=1", tone);
        const QString film = folder_.filePath("film.flv");
        rehearsal::runFfmpeg("-f lavfi -i color=d=1:s=64x48", film);
        // The devices must be chosen before enterClass(), because login already applies settings
        // to the microphone.
        Settings::current().microphone = tone;
        Settings::current().camera = film;
        enterClass();
    }

    /// Gain, noise level, quality and echo suppression of the real microphone.
    QString microphone() const {
        const MicrophoneSettings& mic = model<IMicMode>().getMic()->settings();
        return concat(mic.gain, " ", mic.noiseSuppressionLevel, " ", mic.encodeQuality, " ", mic.echoSuppression);
    }

    std::shared_ptr<AudioSettingVO> stored(int userId) const {
        return model<ISettingModel>().getAudioSetting(toText(userId));
    }

    void openDialog() { tap(shownText(*stage, "设置")); }

    std::shared_ptr<VqSilder> slider(Row row) const { return findAllIn<VqSilder>(*find<VqSettingSelfView>()).at(row); }

    // The distance is multiplied by the scale, so one number moves the thumb equally far along the
    // track in both size classes.
    void dragThumb(Row row, double pixels) {
        const QPointF thumb = centreOf(*findAllIn<VqButton>(*slider(row)).at(0));
        drag(thumb, thumb + QPointF(pixels * scale(), 0));
    }

private:
    QTemporaryDir folder_;
};

TEST_P(Voice, LoginAppliesAndPublishesTheDefaultsBeforeJoining) {
    const Message published = server.waitFor({7, 14});
    EXPECT_EQ(published.payload, DEFAULTS.bytes());
    EXPECT_EQ(published.forward, Message::SERVER);
    // The defaults have to go out between 1/1 and 6/1, which is before joining.
    EXPECT_TRUE(sent().startsWith("1/1 7/14 6/1")) << qPrintable(sent());
    EXPECT_EQ(microphone(), "80 -20 6 true");
}

TEST_P(Voice, SlidersChangeTheMicrophoneAndResetSendsNothing) {
    openDialog();
    EXPECT_DOUBLE_EQ(slider(VOLUME)->currentValue(), 0.8);
    look("voice");

    // Far enough to push the thumb against the left end, so the volume becomes 0.
    dragThumb(VOLUME, -400);
    const Message change = server.waitFor({7, 15});
    EXPECT_EQ(change.payload, changeOf(SELF, voiceBody(0, 80, true, 0, -20, 6)));
    EXPECT_EQ(change.forward, Message::LISTED);
    EXPECT_TRUE(change.listedUsers.empty());

    // The first drag reaches the right end, a known place to measure the second from. The noise
    // level is the slider value times -30: 0.555 gives about -16.6, which is cut to -16.
    dragThumb(NOISE, 400);
    dragThumb(NOISE, -114); // To 55.5 percent, or 16.6.
    // Takes the message of the drag to the end, so that the next wait gets the one of the drag
    // back.
    server.waitFor({7, 15});
    EXPECT_EQ(server.waitFor({7, 15}).payload, changeOf(SELF, voiceBody(0, 80, true, 0, -16, 6)));
    EXPECT_EQ(microphone(), "0 -16 6 true");

    server.forgetReceived();
    tap(shownText(*find<VqSettingSelfView>(), "恢复默认"));
    EXPECT_EQ(microphone(), "80 -20 6 true");
    EXPECT_DOUBLE_EQ(slider(VOLUME)->currentValue(), 0.8);

    tap(shownText(*find<VqSettingSelfView>(), "确定"));
    EXPECT_FALSE(find<VqSettingSelfView>());
    openDialog();
    tap(shownText(*find<VqSettingSelfView>(), "关闭"));
    EXPECT_FALSE(find<VqSettingSelfView>());
    sync();
    EXPECT_EQ(sent(), "");
}

TEST_P(Voice, ReceivedSettingsAreClampedAndOnlyTheOwnAreApplied) {
    const auto& bufferChanges = record<NetStreamSettingEvent>(NetStreamSettingEvent::CHANGE);
    openDialog();
    // Settings of another user are stored under that id but leave the own microphone as it was.
    receive({7, 13}, changeOf(999, voiceBody(10, 10, false, 0.5, -1, 1)));
    EXPECT_EQ(stored(999)->fluent, 0.5);
    EXPECT_EQ(microphone(), "80 -20 6 true");

    receive({7, 15}, changeOf(SELF, voiceBody(57.6, 50, false, 0.25, -15, 9, "headset")));
    // The volume 57.6 is cut to 57, not rounded to 58.
    EXPECT_EQ(microphone(), "57 -15 9 false");
    EXPECT_EQ(model<ICamModel>().getCam()->settings().quality, 50);
    // The message said "headset", yet the microphone keeps its mode.
    EXPECT_EQ(model<IMicMode>().getMic()->settings().enhancedMode, "fullDuplex");
    EXPECT_DOUBLE_EQ(slider(NOISE)->currentValue(), 0.5);
    // Two messages came in but one event was raised: the settings of user 999 cause none.
    ASSERT_EQ(bufferChanges.size(), 1U);
    EXPECT_EQ(bufferChanges[0].value, "0.25");
    EXPECT_TRUE(bufferChanges[0].id.contains("@5@audio@")) << qPrintable(bufferChanges[0].id);

    receive({7, 15}, changeOf(SELF, voiceBody(NOT_A_NUMBER, 999, true, 1e30, -999, -4)));
    // A volume that is not a number keeps the former 57. The others go to their nearest limit:
    // noise -999 to -30, quality -4 to 0, video quality 999 to 100 and the buffer 1e30 to 1.
    EXPECT_EQ(microphone(), "57 -30 0 true");
    EXPECT_EQ(stored(SELF)->videoQuality, 100);
    EXPECT_EQ(bufferChanges.back().value, "1");

    logOut();
    EXPECT_FALSE(stored(999));
    // The 7/14 from SetUp() is still unread and would otherwise satisfy the wait below.
    server.forgetReceived();
    enterClass();
    EXPECT_EQ(server.waitFor({7, 14}).payload, DEFAULTS.bytes());
}

TEST_P(Voice, TheTeachersDialogTouchesTheOwnMicrophoneOnlyForSelf) {
    const auto quiet = std::make_shared<AudioSettingVO>(AudioSettingVO{.volume = 10, .quality = 2});
    raise(TeachSpeechViewEvent{TeachSpeechViewEvent::LYSETTING, 20, quiet});
    EXPECT_THAT(server.waitFor({7, 15}).listedUsers, testing::ElementsAre(20));
    EXPECT_EQ(microphone(), "80 -20 6 true");

    raise(TeachSpeechViewEvent{TeachSpeechViewEvent::YYPZSET, SELF, quiet});
    server.waitFor({7, 15});
    // This event takes over the quality 2 and leaves the gain at 80, though the settings passed in
    // hold volume 10.
    EXPECT_EQ(microphone(), "80 -20 2 true");

    raise(TeachSpeechViewEvent{TeachSpeechViewEvent::RECOVERY, 20, quiet});
    // RECOVERY sends the defaults and ignores the settings passed with it.
    EXPECT_EQ(server.waitFor({7, 15}).payload, changeOf(20, DEFAULTS));
    raise(TeachSpeechViewEvent{TeachSpeechViewEvent::SYSTEM_BTN_CLICK, 20, quiet});
    EXPECT_EQ(system.soundSettingsOpened, 1);
}

INSTANTIATE_TEST_SUITE_P(SizeClass, Voice, testing::Values(1, 2));

} // namespace
} // namespace velquo::test
